// An open file of the operating system that is closed with its owner.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace engine {

class FileDescriptor {
 public:
  // `flags` are those of open(2). If the file does not open, errno says why.
  FileDescriptor(const std::filesystem::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (IsOpen()) close(_number);
  }

  bool IsOpen() const { return _number >= 0; }
  int Number() const { return _number; }

 private:
  int _number;
};

}  // namespace engine
