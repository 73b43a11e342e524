/*
 * Replaces a file whole through FileOps. The text is created as a temporary beside the target,
 * then written, synced, closed and renamed over the target, and finally the folder is synced.
 * `step` holds the stage last tried, so the error names it. Only the first failure is reported.
 */
#include "platform/posix/replace_file.h"

#include <cstring>

#include "core/errors.h"
#include "platform/posix/file_paths.h"

namespace paxte {
namespace {

[[noreturn]] void FailBeforeRename(const SavedThing& thing, const std::string& path,
                                   const std::string& step, int error) {
  throw PaxteError(std::string(thing.cannotSave) + " " + Quoted(path) + ": " + step + " failed: " +
                   std::strerror(error) + ". " + std::string(thing.kept));
}

}  // namespace

void ReplaceFile(FileOps& ops, const std::string& path, const std::string& tempPath,
                 std::string_view bytes, const SavedThing& thing) {
  int fd = -1;
  if (const int error = ops.Create(tempPath, path, fd)) {
    FailBeforeRename(thing, path, "creating " + Quoted(tempPath), error);
  }
  const std::string temp = Quoted(tempPath);
  std::string step = "writing " + temp;
  int error = ops.Write(fd, bytes);
  if (error == 0) {
    step = "flushing " + temp + " to disk";
    error = ops.Sync(fd);
  }
  // Close runs even after a failed write or sync, so the descriptor is always released; its error
  // counts only when nothing failed before.
  const int closeError = ops.Close(fd);
  if (error == 0 && closeError != 0) {
    step = "closing " + temp;
    error = closeError;
  }
  if (error == 0) {
    step = "renaming " + temp + " over it";
    error = ops.Rename(tempPath, path);
  }
  if (error != 0) {
    ops.Unlink(tempPath);
    FailBeforeRename(thing, path, step, error);
  }
  // The rename has already put the new text in place, so this failure uses the saved and mayBeLost
  // wording and leaves the file as it is.
  if (const int folderError = ops.SyncFolder(FolderOf(path))) {
    throw PaxteError(std::string(thing.saved) + " " + Quoted(path) +
                     ", but flushing its folder to disk failed: " + std::strerror(folderError) +
                     ". " + std::string(thing.mayBeLost));
  }
}

}  // namespace paxte
