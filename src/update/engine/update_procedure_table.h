#pragma once
// The table that chooses a run's update procedure by product code, with each
// road's settings-backup exemption.
#include "update/engine/run_phase.h"

namespace vl {

// The update procedures, one per row group of the table by product code.
enum class UpdateProcedure {
    TwoModuleTableA,  // 0x4210
    QccIntermediate,  // QCC with an intermediate image for old versions
    QccSinglePassStage90,
    QccSinglePassStage4,
    QccOnly,
    AirohaBlock,
    AirohaCamera,
    CameraModuleProduct,
    AirohaBlockSecondForm,
    MeshModulePlusBt,
    QccMesh,
    AirohaMeshThenBt,
    CameraMeshIm501Bt,
    MeshBtVoicePrompt,
    TwoModuleTableB,
    SingleModule,
    DownloadModeEntry,
    DownloadModeProducts,
    CsrUsbDfu,
};

// The procedure that serves a product code (first matching row wins; every
// code not listed is served by the CSR-era USB DFU procedure).
UpdateProcedure updateProcedureFor(int productCode);
// The row of that table that serves the code, from 1; the last row serves
// every code no other row lists.
int updateProcedureRow(int productCode);
const char* updateProcedureName(UpdateProcedure procedure);
// The table's backup column: why the road writes an update without a
// settings backup (None: it backs up before its first write).
BackupExemption updateBackupExemption(UpdateProcedure procedure);

}  // namespace vl
