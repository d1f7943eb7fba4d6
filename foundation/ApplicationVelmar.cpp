#include "foundation/ApplicationVelmar.h"

#include <filesystem>

namespace tvl {

TVL_DEFINIR_CLASSE(TApplicationVelmar, TObjetAbonne, CreerInstance<TApplicationVelmar>)

bool TModeServiceApplication::Demarrer() {
    // aucun gestionnaire de services ne lance ce programme : le mode reste en sommeil
    if (!EstService()) return false;
    demarre_ = true;
    return true;
}

TApplicationVelmar::TApplicationVelmar() : modeService_(std::make_unique<TModeServiceApplication>()) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) nomExecutable_ = exe.stem().string();
}

TApplicationVelmar::~TApplicationVelmar() = default;

} // namespace tvl
