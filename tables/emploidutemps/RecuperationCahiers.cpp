#include "tables/emploidutemps/RecuperationCahiers.h"

#include <string>
#include <vector>

#include "recordstore/NetQa.h"
#include "tables/EtatBase.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"

namespace tvl {

namespace {

class TSlotRecuperationCahiers {
public:
    explicit TSlotRecuperationCahiers(int base) : garde_(NumeroBaseCourante) { NumeroBaseCourante = base; }
    ~TSlotRecuperationCahiers() { NumeroBaseCourante = garde_; }
    TSlotRecuperationCahiers(const TSlotRecuperationCahiers&) = delete;
    TSlotRecuperationCahiers& operator=(const TSlotRecuperationCahiers&) = delete;

private:
    int garde_;
};

// An entry of the source as its disk image (its references as idents), with what it holds that
// lies in other tables of the source.
struct CahierSource {
    std::vector<uint8_t> Image;
    std::string Contenu;
    std::vector<TravailAFaire> Travaux;
};

std::vector<CahierSource> LireCahiersSource(int source) {
    std::vector<CahierSource> lus;
    TSlotRecuperationCahiers slot(source);
    TUniteTable& u = UniteCahiersDeTexte();
    if (!u.Table()) return lus;
    const DescriptionTable& d = u.Description();
    u.Parcourir(1, [&] {
        CahierSource c;
        c.Image.assign(d.TailleDisque, 0);
        d.Coder(u.Tampon(), c.Image.data(), d);
        const CahierDeTexte& r = CahierDeTexteCourant();
        if (r.Contenu != 0 && UniteChainesTexte().Table()) RecupererTexteChaine(r.Contenu, c.Contenu);
        for (uint32_t t : TravauxDuCahier(StockageNumeroRecordCourant(u.Table())))
            if (const auto w = LireEnregistrement<TravailAFaire>(t)) c.Travaux.push_back(*w);
        lus.push_back(std::move(c));
        return false;
    });
    return lus;
}

} // namespace

uint32_t CahiersDeTexteNombreDans(int base) {
    TSlotRecuperationCahiers slot(base);
    return UniteCahiersDeTexte().Table() ? UniteCahiersDeTexte().Compter() : 0;
}

uint32_t CahiersDeTexteCopierDepuis(int source, const std::string& /*dossierDocuments*/) {
    TUniteTable& u = UniteCahiersDeTexte();
    if (!u.Table()) return 0;
    const DescriptionTable& d = u.Description();
    uint32_t faits = 0;
    for (const CahierSource& c : LireCahiersSource(source)) {
        CahierDeTexte r{};
        d.Dispositions.back().Decoder(c.Image.data(), &r, d);
        if (r.Cours == 0) continue;
        {
            TPositionSauvee position(u.Table());
            if (u.TrouverParIdent(r.Ident)) continue;
        }
        if (!CreerCahierDeTexte(r.Titre.Texte(), r.Cours, r.Semaines)) continue;
        const uint32_t cahier = CahierDeTexteNumeroCourant();
        CahierDeTexte complet = CahierDeTexteCourant();
        complet.Categorie = r.Categorie;
        complet.Publie = r.Publie;
        complet.Contenu = c.Contenu.empty() ? 0 : CreerTexteChaine(c.Contenu);
        if (StockageAllerAuRecord(u.Table(), cahier)) ModifierCahierDeTexte(complet);
        for (const TravailAFaire& w : c.Travaux) CreerTravailAFaire(w.Libelle.Texte(), w.Genre, cahier, w.DateEcheance);
        ++faits;
    }
    return faits;
}

} // namespace tvl
