/*
 * Asks the operating system and the environment about network, clock, folders and number format,
 * afresh on each call. The exceptions are the save folder, which is read from the running
 * application, and the allocator tuning, which changes settings for the whole process.
 */
#include "engine/device/device.h"

#include <ifaddrs.h>
#include <langinfo.h>
#include <malloc.h>
#include <net/if.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>

#include "engine/core/application.h"

namespace engine {
namespace {

bool LeadsOutside(const ifaddrs& interface) {
  // An interface is listed once per address, and may have none.
  if (interface.ifa_addr == nullptr || (interface.ifa_flags & IFF_LOOPBACK) || !(interface.ifa_flags & IFF_RUNNING)) {
    return false;
  }
  return interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6;
}

std::filesystem::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

}  // namespace

bool IsInternetReachable() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  // Frees the list on both ways out.
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
  for (const ifaddrs* interface = first; interface != nullptr; interface = interface->ifa_next) {
    if (LeadsOutside(*interface)) return true;
  }
  return false;
}

std::chrono::seconds LocalUtcOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Includes daylight saving time if it is in force now.
  return std::chrono::seconds(local.tm_gmtoff);
}

void TuneAllocatorForDrawing() {
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 256 * kMegabyte);
  mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);  // the most that the allocator accepts
  mallopt(M_TOP_PAD, 64 * kMegabyte);
}

std::filesystem::path DefaultDataPath() {
  const std::filesystem::path dataHome = PathFromEnvironment("XDG_DATA_HOME");
  // An unset, empty or relative value is passed over in favour of the home folder.
  if (dataHome.is_absolute()) return dataHome / "orvendale";
  const std::filesystem::path home = PathFromEnvironment("HOME");
  if (home.empty()) throw std::runtime_error("there is no home folder to save in: name one with --save-dir");
  return home / ".local/share/orvendale";
}

const std::filesystem::path& PersistentDataPath() { return App().SaveDir; }

std::string UserDecimalSeparator() {
  // A locale object of its own leaves the process's locale, and so its number parsing, unchanged.
  const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (locale == nullptr) return ".";
  // Copied before the locale is freed, as the text may belong to it.
  std::string separator = nl_langinfo_l(RADIXCHAR, locale);
  freelocale(locale);
  return separator;
}

}  // namespace engine
