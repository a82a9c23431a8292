#pragma once
// The update of the QCC headsets whose firmware is the Bluetooth section
// alone (section 0 of the image's first table): the headset is switched into
// its update mode, the section is written, verified and started, and the
// update result is read once the headset is back. The four TVQ5 QCC products
// go the button road: the user presses a button before the update mode, and
// another once the new firmware runs, each shown in a box and reported by the
// headset. An update and a restore alike.

namespace vl {

class UpdateWorker;
struct ImageRecordsRead;

// The one section it writes, the first of the first table.
ImageRecordsRead qccOnlyRecordsRead();

void runQccOnlyProcedure(UpdateWorker& worker);

}  // namespace vl
