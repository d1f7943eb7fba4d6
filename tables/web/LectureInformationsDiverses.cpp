/*
 * Reads one information item out of the table into plain values, so that the caller holds no
 * record. The fixed fields are copied while the item is current under a saved position; the body
 * and the answer choices are fetched afterwards from the two numbers kept aside.
 */
#include "tables/web/LectureInformationsDiverses.h"

#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/web/SaisieReponsesInfosDiverses.h"
#include "tables/web/TvlInformationsDiverses.h"

namespace tvl {

bool AucuneInformationDiverse() {
    TTableStockage* t = UniteInformationsDiverses().Table();
    return !t || StockageNombreRecords(t) == 0;
}

std::optional<InformationDiverseLue> LireInformationDiverse(uint32_t ident) {
    TTableStockage* t = UniteInformationsDiverses().Table();
    if (!t || ident == 0) return std::nullopt;
    InformationDiverseLue l;
    uint32_t enumere = 0, corps = 0;
    {
        TPositionSauvee position(t);
        if (!InformationsDiversesTrouverParIdent(ident)) return std::nullopt;
        // This refers to the current record, so what is needed from it is copied before the block
        // ends.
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
    l.Corps = TexteLongInfoDiverse(corps);
    l.Choix = ChoixListeReponsesInfoDiverse(enumere);
    l.ChoixMultiple = ListeReponsesInfoDiverseMultiple(enumere);
    return l;
}

} // namespace tvl
