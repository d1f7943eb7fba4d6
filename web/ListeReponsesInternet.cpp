#include "web/ListeReponsesInternet.h"

namespace tvl {

int ChoisirListeReponses(const std::string&, std::function<void()>, std::function<void()> preparation) {
    if (!preparation) return 2;
    return 2;
}
bool ChoisirListeReponsesInfoDiverse(const std::string&, const std::string&) { return false; }
void FinaliserListeReponsesInternet() {}

} // namespace tvl
