#include "tables/web/SaisieReponsesInfosDiverses.h"

#include <algorithm>

#include "foundation/LongSet.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/Stockage.h"
#include "tables/CrochetsTables.h"
#include "tables/TvlChainesTexte.h"
#include "tables/UniteTable.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/web/TvlInformationsDiverses.h"

namespace tvl {

namespace {

void BitsVersChoixInfoDiverse(uint64_t bits, uint8_t* choix) {
    for (int i = 0; i < 7; ++i) choix[i] = uint8_t(bits >> (8 * i));
}

} // namespace

EcritureReponseInfoDiverse EcrireChoixReponseInfoDiverse(uint32_t info, uint32_t eleve, uint64_t choix, double date) {
    TTableStockage* t = UniteReponsesQuestionnaire().Table();
    if (!t || info == 0 || eleve == 0 || ReseauRefuserChangement()) return EcritureReponseInfoDiverse::Refusee;
    TPositionSauvee position(t);
    TCrochetTable crochet;
    const uint32_t numero = ReponseQuestionnaireDe(info, eleve);
    if (numero) {
        const auto r = LireEnregistrement<ReponseQuestionnaire>(UniteReponsesQuestionnaire(), numero);
        if (!r) return EcritureReponseInfoDiverse::Refusee;
        if (r->ReponseSurInternet) return EcritureReponseInfoDiverse::VenueDuWeb;
        if (choix == 0)
            return ReponseQuestionnaireSupprimerNumero(numero) ? EcritureReponseInfoDiverse::Supprimee : EcritureReponseInfoDiverse::Refusee;
        uint8_t ensemble[7];
        BitsVersChoixInfoDiverse(choix, ensemble);
        if (!StockageAllerAuRecord(t, numero) || !ReponseQuestionnaireModifierChoix(ensemble)) return EcritureReponseInfoDiverse::Refusee;
        return EcritureReponseInfoDiverse::Ecrite;
    }
    if (choix == 0) return EcritureReponseInfoDiverse::Supprimee;
    uint8_t ensemble[7];
    BitsVersChoixInfoDiverse(choix, ensemble);
    if (ReponseQuestionnaireCreer(info, eleve, ensemble, date, 0, false)) return EcritureReponseInfoDiverse::Ecrite;
    return ReponseInfoDiverseVenueDuWeb(info, eleve) ? EcritureReponseInfoDiverse::VenueDuWeb : EcritureReponseInfoDiverse::Refusee;
}

uint32_t SupprimerReponsesElevesInfoDiverse(uint32_t info, const std::vector<uint32_t>& eleves) {
    TTableStockage* t = UniteReponsesQuestionnaire().Table();
    if (!t || info == 0 || ReseauRefuserChangement()) return 0;
    TCrochetTable crochet;
    LongSet reponses;
    LongSetInitialiser(reponses);
    for (uint32_t e : eleves)
        if (const uint32_t r = ReponseQuestionnaireDe(info, e)) LongSetAjouter(r, reponses);
    const uint32_t nombre = reponses.Nombre;
    if (nombre) ReponsesQuestionnaireSupprimerListe(reponses);
    LongSetLiberer(reponses);
    return nombre;
}

bool ReponseInfoDiverseVenueDuWeb(uint32_t info, uint32_t eleve) {
    const auto r = LireEnregistrement<ReponseQuestionnaire>(UniteReponsesQuestionnaire(), ReponseQuestionnaireDe(info, eleve));
    return r && r->ReponseSurInternet;
}

std::vector<std::string> ChoixListeReponsesInfoDiverse(uint32_t enumere) {
    std::vector<std::string> textes;
    TTableStockage* t = UniteEnumeres().Table();
    if (!t || enumere == 0) return textes;
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, enumere)) return textes;
    static std::vector<std::string>* collecte;
    collecte = &textes;
    ListeParcourirChoix(
        [](void*) {
            const ChoixReponse& c = ChoixReponseCourant();
            if (c.RangAffiche < 1 || c.RangAffiche > 55) return false;
            if (collecte->size() < size_t(c.RangAffiche)) collecte->resize(size_t(c.RangAffiche));
            (*collecte)[size_t(c.RangAffiche - 1)] = c.Texte.Texte();
            return false;
        },
        nullptr);
    return textes;
}

bool ListeReponsesInfoDiverseMultiple(uint32_t enumere) {
    const auto l = LireEnregistrement<Enumere>(UniteEnumeres(), enumere);
    return l && l->ChoixMultiple;
}

std::string TexteLongInfoDiverse(uint32_t premier) {
    std::string texte;
    if (premier) RecupererTexteChaine(premier, texte);
    return texte;
}

} // namespace tvl
