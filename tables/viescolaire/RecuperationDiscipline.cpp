/*
 * Copies punishments and sanctions from one base slot to another by writing the source table into
 * memory and decoding its fixed-size records back. The order matters: the image is written while
 * NumeroBaseCourante names the source, and decoded after TBaseSlot has put the former number back.
 */
#include "tables/viescolaire/RecuperationDiscipline.h"

#include <vector>

#include "recordstore/NetQa.h"
#include "tables/EtatBase.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

namespace {

// Changes the current base number for the length of a scope; the destructor restores it on an
// early return or an exception too.
class TBaseSlot {
public:
    explicit TBaseSlot(int base) : garde_(NumeroBaseCourante) { NumeroBaseCourante = base; }
    ~TBaseSlot() { NumeroBaseCourante = garde_; }
    TBaseSlot(const TBaseSlot&) = delete;
    TBaseSlot& operator=(const TBaseSlot&) = delete;

private:
    int garde_;
};

// The records pass through the unit's own disk image: written in the source slot, its record
// numbers become idents; read in this one, the idents become this base's record numbers (0 for a
// record it lacks).
template <class R>
void CopierDepuisRecuperation(TUniteTable& unite, int source, bool (*creer)(const R&)) {
    FluxBaseMemoire flux;
    {
        TBaseSlot slot(source);
        if (!unite.Table()) return;
        unite.Enregistrer(flux, nullptr);
    }
    if (!unite.Table()) return;
    const DescriptionTable& d = unite.Description();
    const auto& dispositions = d.DispositionsBase.empty() ? d.Dispositions : d.DispositionsBase;
    const uint32_t taille = unite.TailleBase();
    // The image just written is in the latest layout, hence the last decoder; a zero size would
    // keep the loop below from advancing.
    if (dispositions.empty() || !dispositions.back().Decoder || taille == 0) return;
    const std::vector<uint8_t>& octets = flux.Octets();
    // An incomplete tail is ignored: 25 bytes with records of 10 give two records.
    for (size_t debut = 0; debut + taille <= octets.size(); debut += taille) {
        R r;
        unite.InitialiserEnregistrement(&r);
        dispositions.back().Decoder(octets.data() + debut, &r, d);
        r.CleFichier = 0;
        if (r.Eleve == 0) continue;
        bool present = false;
        {
            // The search by ident moves the current record, so its position is restored before
            // anything is created.
            TPositionSauvee position(unite.Table());
            present = unite.TrouverParIdent(r.Ident);
        }
        if (!present) creer(r);
    }
}

bool CreerPunitionRecuperee(const Punition& r) { return PunitionCreer(r, false); }

} // namespace

uint32_t PunitionsSanctionsNombreDans(int base) {
    TBaseSlot slot(base);
    uint32_t n = 0;
    // A table that is not there counts as none.
    for (TUniteTable* u : {&UnitePunitions(), &UniteSanctions()})
        if (u->Table()) n += u->Compter();
    return n;
}

void PunitionsSanctionsCopierDepuis(int source) {
    CopierDepuisRecuperation<Punition>(UnitePunitions(), source, CreerPunitionRecuperee);
    CopierDepuisRecuperation<Sanction>(UniteSanctions(), source, SanctionCreer);
}

} // namespace tvl
