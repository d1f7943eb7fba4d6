#include "tables/web/LectureInformationsDiverses.h"

#include "recordstore/Stockage.h"
#include "tables/TvlChainesTexte.h"
#include "tables/UniteTable.h"
#include "tables/web/TvlChoixReponse.h"
#include "tables/web/TvlInformationsDiverses.h"

namespace tvl {

bool AucuneInformationDiverse() {
    TTableStockage* t = UniteInformationsDiverses().Table();
    return !t || StockageNombreRecords(t) == 0;
}

namespace {

bool AjouterChoixLu(void* donnees) {
    static_cast<std::vector<std::string>*>(donnees)->push_back(ChoixReponseCourant().Texte.Texte());
    return false;
}

} // namespace

std::optional<InformationDiverseLue> LireInformationDiverse(uint32_t ident) {
    TTableStockage* t = UniteInformationsDiverses().Table();
    if (!t || ident == 0) return std::nullopt;
    InformationDiverseLue l;
    uint32_t enumere = 0, corps = 0;
    {
        TPositionSauvee position(t);
        if (!InformationsDiversesTrouverParIdent(ident)) return std::nullopt;
        const InformationDiverse& i = InformationDiverseCourante();
        l.Ident = i.Ident;
        l.Titre = i.Titre.Texte();
        l.TitreQuestion = i.TitreQuestion.Texte();
        l.Signataire = i.Signataire.Texte();
        l.GenreReponse = i.GenreReponse;
        l.TailleReponse = i.TailleReponse;
        enumere = i.NumeroEnumere;
        corps = i.CorpsMessage;
    }
    if (corps) RecupererTexteChaine(corps, l.Corps);
    TTableStockage* e = UniteEnumeres().Table();
    if (enumere && e) {
        TPositionSauvee position(e);
        if (StockageAllerAuRecord(e, enumere)) {
            l.ChoixMultiple = EnumereCourant().ChoixMultiple != 0;
            ListeParcourirChoix(AjouterChoixLu, &l.Choix);
        }
    }
    return l;
}

} // namespace tvl
