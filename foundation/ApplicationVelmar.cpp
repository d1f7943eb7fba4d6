#include "foundation/ApplicationVelmar.h"

#include <filesystem>

namespace tvl {

TVL_DEFINIR_CLASSE(TApplicationVelmar, TObjetAbonne, CreerInstance<TApplicationVelmar>)

TApplicationVelmar::TApplicationVelmar() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) nomExecutable_ = exe.stem().string();
}

} // namespace tvl
