// The records each road reads of an image before it writes anything, by the
// procedure the table chooses: what its procedure requires and what a
// downloaded file is checked for.
#include "update/engine/image_records.h"

#include "products/update_qcc_products.h"

#include "update/engine/procedure_airoha_block.h"
#include "update/engine/procedure_airoha_mesh.h"
#include "update/engine/procedure_camera_mesh_im501.h"
#include "update/engine/procedure_camera_module.h"
#include "update/engine/procedure_mesh_plus_bt.h"
#include "update/engine/procedure_mesh_voice_prompt.h"
#include "update/engine/procedure_qcc_mesh.h"
#include "update/engine/procedure_qcc_only.h"
#include "update/engine/procedure_qcc_voice_prompt.h"
#include "update/engine/procedure_single_module.h"
#include "update/engine/procedure_two_module.h"
#include "update/engine/update_procedure_table.h"

namespace vl {

// The product code only selects the procedure here; the numbers come from a helper of that
// procedure, so a change to what a procedure reads belongs in its helper. The code or the block
// count is passed on just to the helpers that take it.
ImageRecordsRead imageRecordsRead(int productCode, int blockCount) {
    switch (updateProcedureFor(productCode)) {
    case UpdateProcedure::SingleModule:
    case UpdateProcedure::DownloadModeEntry: return singleModuleRecordsRead(productCode, blockCount);
    case UpdateProcedure::AirohaBlock:
    case UpdateProcedure::AirohaBlockSecondForm:
    case UpdateProcedure::AirohaCamera: return airohaBlockRecordsRead(blockCount);
    case UpdateProcedure::CameraModuleProduct: return cameraModuleRecordsRead(blockCount);
    // This helper gets no block count, so its demand does not shrink for an image that declares
    // fewer records.
    case UpdateProcedure::AirohaMeshThenBt: return airohaMeshRecordsRead();
    case UpdateProcedure::CameraMeshIm501Bt: return cameraMeshIm501RecordsRead(productCode, blockCount);
    case UpdateProcedure::MeshBtVoicePrompt: return meshVoicePromptRecordsRead(productCode);
    case UpdateProcedure::QccIntermediate:
    case UpdateProcedure::QccSinglePassStage90:
    case UpdateProcedure::QccSinglePassStage4: return qccVoicePromptRecordsRead(blockCount);
    case UpdateProcedure::QccOnly: return qccOnlyRecordsRead();
    case UpdateProcedure::QccMesh: return qccMeshRecordsRead();
    // One table entry covers two variants of this road, told apart by the product test.
    case UpdateProcedure::MeshModulePlusBt: return meshPlusBtRecordsRead(isMeshPlusBtProcedureCProduct(productCode));
    // Tables A and B share one helper; the flag is true for B.
    case UpdateProcedure::TwoModuleTableA: return twoModuleRecordsRead(false, blockCount);
    case UpdateProcedure::TwoModuleTableB: return twoModuleRecordsRead(true, blockCount);
    case UpdateProcedure::DownloadModeProducts:
    case UpdateProcedure::CsrUsbDfu: break;  // the USB DFU road reads a DFU file
    }
    // Both counts are 0 here. The switch has no default, so a new enumerator without a case also
    // ends here and asks for no records.
    return {};
}

}  // namespace vl
