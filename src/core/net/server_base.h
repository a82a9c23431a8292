#pragma once
#include <functional>
#include <string>

// Which of the firmware server's two bases this computer uses. The default base
// serves everyone except users whose local time zone lies in mainland China,
// who get the mainland base.
namespace vl::net {

// The name of the local time zone ("Europe/Paris"), empty when unknown. On Linux
// it comes from $TZ, then /etc/timezone, then the zone that /etc/localtime names.
std::string localTimeZoneName();

// Tests replace the time-zone source; an empty function returns to the system's.
void setTimeZoneSource(std::function<std::string()> source);

// True when the local zone is one of mainland China's: Asia/Shanghai,
// Asia/Harbin, Asia/Chongqing, Asia/Kashgar, Asia/Urumqi (exact names).
bool isChinaServer();

// The firmware server base for this computer, from the site settings; always
// ends with '/'.
std::string serverBase();

}  // namespace vl::net
