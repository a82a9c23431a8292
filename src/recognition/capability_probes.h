#pragma once

// The capability probes the recognition worker asks once per run while the
// headset is open in HID slot 0: whether the FM radio settings are shown, and
// which HD speaker variant the headset carries. Most products answer from
// their code alone, without traffic; they never open or close the link.
namespace vl {

inline constexpr int kFmRadioShown = 3;
inline constexpr int kFmRadioHidden = 4;

// get_device_info_for_fm_radio_with_pskey: 3 (shown) or 4 (hidden).
int get_device_info_for_fm_radio_with_pskey(int productCode);
// get_device_info_for_hd_speaker_with_pskey: 0 (no information), 1, 2, 6 or 7.
int get_device_info_for_hd_speaker_with_pskey(int productCode);

}  // namespace vl
