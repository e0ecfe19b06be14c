// The console's picture from the picture module, loaded at the first picture or
// picture file name. Without the module PLOT still runs on a picture that paints
// nothing, and writing a picture answers why there is none.

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "cli/cli_plot_options.h"
#include "cli/cli_plot_picture.h"
#include "cli/null_console_picture.h"
#include "cli/picture_module.h"

namespace orvanta {

namespace {

struct LoadedModule {
  const PictureModule* module = nullptr;
  std::string whyNone;  // when module is null
};

// Beside the executable first (the build tree, a copied folder), then where the
// installation puts it: relative to the executable (an installation moved
// elsewhere), then where it was installed.
std::vector<std::filesystem::path> ModuleCandidates() {
  std::vector<std::filesystem::path> candidates;
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) candidates.push_back(self.parent_path() / kPictureModuleFile);
#if defined(ORVANTA_PICTURE_MODULE_DIR) && defined(ORVANTA_PICTURE_MODULE_FROM_BIN)
  if (!error) {
    candidates.push_back(self.parent_path() / ORVANTA_PICTURE_MODULE_FROM_BIN / kPictureModuleFile);
  }
  candidates.push_back(std::filesystem::path(ORVANTA_PICTURE_MODULE_DIR) / kPictureModuleFile);
#endif
  return candidates;
}

LoadedModule Load() {
  std::string why = "pictures are not available: the picture module " +
                    std::string(kPictureModuleFile) + " was not found";
  for (const std::filesystem::path& candidate : ModuleCandidates()) {
    std::error_code error;
    if (!std::filesystem::exists(candidate, error)) continue;
    // The module stays loaded to the end: the pictures and the toolkit live in it.
    void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* reason = dlerror();
      why = "pictures are not available: " + std::string(reason ? reason : candidate.string());
      continue;
    }
    const auto entry = reinterpret_cast<PictureModuleEntry>(dlsym(handle, kPictureModuleEntry));
    if (const PictureModule* module = entry ? entry() : nullptr) return {module, {}};
    why = "pictures are not available: " + candidate.string() + " is no picture module";
  }
  return {nullptr, why};
}

const LoadedModule& Module() {
  static const LoadedModule loaded = Load();
  return loaded;
}

}  // namespace

std::unique_ptr<ConsolePicture> MakeConsolePicture(int width, int height) {
  const LoadedModule& loaded = Module();
  if (!loaded.module) return MakeNullConsolePicture(width, height, loaded.whyNone);
  return loaded.module->makePicture(width, height);
}

std::string CheckPictureFileName(const std::string& fileName) {
  const LoadedModule& loaded = Module();
  return loaded.module ? loaded.module->checkFileName(fileName) : loaded.whyNone;
}

std::string CheckPlotOptions(const PlotOptions& options) {
  return options.file.empty() ? std::string() : CheckPictureFileName(options.file);
}

}  // namespace orvanta
