/*
 * Settles what becomes of a guidance record just read from a base file: made anew, paired with a
 * record already in the base, dropped, or inserted as read. The choice depends on the transfer
 * mode and on whether the record's table was selected. Pairings noted here are what IdentLuTraduit
 * later consults, so a table must be read before those that refer to it.
 */
#include "tables/orientation/LectureOrientation.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/EtatBase.h"

namespace tvl {

namespace {
uint32_t IdentTampon(const TUniteTable& u) { return reinterpret_cast<const uint32_t*>(u.Tampon())[1]; }
} // namespace

void InsererLuOrientation(const RegleLectureOrientation& regle, void* memoire, uint32_t identLu) {
    TUniteTable& u = regle.Unite();
    const DescriptionTable& d = u.Description();
    // Copied first, since the searches and creations below work in the unit's buffer; each attempt
    // starts again from the bytes as read.
    const std::vector<uint8_t> lu(static_cast<const uint8_t*>(memoire), static_cast<const uint8_t*>(memoire) + d.TailleMemoire);
    const bool choisie = FichierBaseDonnees.EstTableSelectionnee && FichierBaseDonnees.EstTableSelectionnee(d.NumeroTable);
    if (choisie && regle.Recreer) {
        // The links read after this table find its records through the correspondence: a record
        // refused as a twin stands for the base's own of the same natural key.
        bool trouve = regle.Recreer(lu.data());
        if (!trouve && regle.IndexNaturel) {
            std::memcpy(u.Tampon(), lu.data(), d.TailleMemoire);
            trouve = u.Chercher(regle.IndexNaturel);
        }
        if (trouve) FichierBaseDonnees.AjouterCorrespondanceIdent(d.NumeroTable, identLu, IdentTampon(u));
        return;
    }
    if (ModeTransfert && !choisie) {
        if (regle.IgnoreEnFusion) return;
        std::memcpy(u.Tampon(), lu.data(), d.TailleMemoire);
        bool trouve = u.Chercher(1);
        if (!trouve && regle.IndexNaturel) {
            std::memcpy(u.Tampon(), lu.data(), d.TailleMemoire);
            trouve = u.Chercher(regle.IndexNaturel);
        }
        if (trouve) FichierBaseDonnees.AjouterCorrespondanceIdent(d.NumeroTable, identLu, IdentTampon(u));
        return;
    }
    if (regle.Inserable && !regle.Inserable(lu.data())) return;
    std::memcpy(u.Tampon(), lu.data(), d.TailleMemoire);
    StockageAjouterRecord(u.Table());
    VerifierChargementBase(d.Tag);
}

uint32_t IdentLuTraduit(const std::string& tag, uint32_t ident) {
    // During an import, an ident without a mapping becomes 0, and a link with such an end is then
    // refused by its Inserable test.
    if (ident == 0 || !FichierBaseDonnees.CorrespondanceIdentExiste()) return ident;
    return FichierBaseDonnees.TraduireIdentImporte(tag, ident) ? ident : 0;
}

uint32_t RangSuivantOrientation(TUniteTable& unite, uint32_t decalageRang) {
    // Ranks 1, 2 and 5 give 6; an empty table gives 1.
    uint32_t rang = 0;
    ParcourirNumeros(unite.Table(), [&] {
        uint32_t r;
        std::memcpy(&r, unite.Tampon() + decalageRang, 4);
        rang = std::max(rang, r);
        return false;
    });
    return rang + 1;
}

} // namespace tvl
