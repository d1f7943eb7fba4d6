/*
 * Holds the catalogue of data kinds that can be imported or exported, where a kind owns its fields
 * and a field keeps, for either direction, its active and mandatory flags, its column handler and
 * its file columns. Columns count from 1, and several position slots can hold alternative layouts.
 * Field searches and counts pass through one recursive walk that a visitor can stop. Loading a
 * format resets the catalogue, reads the general settings, then the positions, and normalises
 * them, after which PreparerColonnes turns slot 0 into the columns of the attached component. The
 * catalogue must be initialised first, and the pointers it hands out last no longer than it does.
 */
#include "imports/texte/ListeDonneesImportExport.h"

#include <QComboBox>
#include <QVariant>
#include <algorithm>

#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

// The direction indexes the per-direction arrays directly, so the public methods test it here
// before they subscript anything.
bool ListeDonneesSensValide(int32_t sens) { return sens == kSensImport || sens == kSensExport; }
bool ListeDonneesEmplacementValide(int32_t s) { return s >= 0 && s < kNombreEmplacementsPositions; }

// Depth-first walk in declaration order, a field coming before its sub-fields. The visitor returns
// true to stop, and that true travels up through the recursion; false means the walk reached the
// end. A negative place or nonPlace switches that criterion off.
bool ListeDonneesParcourir(const TListeChamps* champs, int32_t sens, bool actifs, bool inactifs, bool sousChamps,
                          int32_t place, int32_t nonPlace, bool filtrerSens, const TVisiteurChamp& visiteur) {
    // A field without sub-fields may carry no list at all, so null simply ends this branch.
    if (!champs) return false;
    for (const auto& c : *champs) {
        bool retenu = true;
        if (filtrerSens) {
            // One flag is picked by the field's own state: an active field needs actifs, an
            // inactive one needs inactifs. Passing both flags as true therefore keeps any field
            // offered in the direction.
            retenu = c->Disponible[sens] && (c->Actif[sens] ? actifs : inactifs);
            if (retenu && place >= 0) retenu = c->EstPlace(sens, place);
            if (retenu && nonPlace >= 0) retenu = c->EstNonPlace(sens, nonPlace);
        }
        if (retenu && visiteur(*c)) return true;
        // The descent does not depend on retenu: a sub-field can be visited even when its parent
        // was filtered out.
        if (sousChamps && ListeDonneesParcourir(c->Champs.get(), sens, actifs, inactifs, sousChamps, place, nonPlace,
                                               filtrerSens, visiteur))
            return true;
    }
    return false;
}

// Slots beyond the listed positions stay at 0, that is absent from the file, and positions beyond
// the array's size are dropped.
void ListeDonneesRemplirPositions(std::array<int32_t, kNombreEmplacementsPositions>& cible,
                                  std::initializer_list<int32_t> positions) {
    cible.fill(0);
    int32_t i = 0;
    for (int32_t p : positions) {
        if (i >= kNombreEmplacementsPositions) break;
        cible[i++] = p;
    }
}

// Counts the positions listed, zeros included, under the same cap as the copy above, so the count
// can serve as a loop bound over the slots.
int32_t ListeDonneesNombreEmplacements(std::initializer_list<int32_t> positions) {
    return std::min<int32_t>(static_cast<int32_t>(positions.size()), kNombreEmplacementsPositions);
}

// Section and key names are the storage contract of a format: kind 4 has section "Groupe4", and
// field 12 in slot 0 has key "Col12_0". Changing an ident or this pattern makes positions saved
// earlier unreadable.
std::string ListeDonneesSection(int32_t ident) { return "Groupe" + std::to_string(ident); }
std::string ListeDonneesClePosition(int32_t ident, int32_t s) {
    return "Col" + std::to_string(ident) + "_" + std::to_string(s);
}

// Sole owner of the program's catalogue; null before InitialiserListeDonneesImportExport and again
// after FinaliserListeDonneesImportExport.
std::unique_ptr<TListeDonneesImportExportTVL> gListeDonneesImportExport;

} // namespace

// ---- walks

bool TConteneurChamps::ParcourirChamps(const TVisiteurChamp& visiteur) const {
    // With the direction filter off, the 0 given as direction is never used as an index, and
    // unavailable or inactive fields are visited too.
    return ListeDonneesParcourir(Champs.get(), 0, true, true, true, -1, -1, false, visiteur);
}

bool TConteneurChamps::ParcourirChampsSens(int32_t sens, bool actifs, bool inactifs, bool sousChamps,
                                           const TVisiteurChamp& visiteur) const {
    if (!ListeDonneesSensValide(sens)) return false;
    return ListeDonneesParcourir(Champs.get(), sens, actifs, inactifs, sousChamps, -1, -1, true, visiteur);
}

// A negative slot means "no such criterion", so one call can ask for placed fields, unplaced
// fields, or both conditions on two different slots. This is why just the upper bound is tested
// here.
bool TConteneurChamps::ParcourirChampsPlaces(int32_t sens, int32_t emplacementPlace, int32_t emplacementNonPlace,
                                             bool actifs, bool inactifs, bool sousChamps,
                                             const TVisiteurChamp& visiteur) const {
    if (!ListeDonneesSensValide(sens)) return false;
    if (emplacementPlace >= kNombreEmplacementsPositions || emplacementNonPlace >= kNombreEmplacementsPositions)
        return false;
    return ListeDonneesParcourir(Champs.get(), sens, actifs, inactifs, sousChamps, emplacementPlace,
                                emplacementNonPlace, true, visiteur);
}

// ---- a field

bool TChampImportExport::EstObligatoire(int32_t sens) const { return ListeDonneesSensValide(sens) && Obligatoire[sens]; }

// An invalid direction or slot reads as 0, the same answer as for a field that has no column.
int32_t TChampImportExport::Position(int32_t sens, int32_t emplacement) const {
    if (!ListeDonneesSensValide(sens) || !ListeDonneesEmplacementValide(emplacement)) return 0;
    return Positions[sens][emplacement];
}

void TChampImportExport::SetPosition(int32_t sens, int32_t emplacement, int32_t valeur) {
    if (!ListeDonneesSensValide(sens) || !ListeDonneesEmplacementValide(emplacement)) return;
    Positions[sens][emplacement] = valeur;
}

// Deactivating a field also frees its column in every slot of that direction. Activating it again
// does not bring the columns back: the position stays 0 until something sets it.
void TChampImportExport::SetActif(int32_t sens, bool valeur) {
    if (!ListeDonneesSensValide(sens)) return;
    Actif[sens] = valeur;
    if (!valeur) Positions[sens].fill(0);
}

// Resets one slot in both directions. A direction in which the field is not offered gets 0 even
// when defaults are requested, so a default can't place an unavailable field.
void TChampImportExport::ReinitialiserPositionsChamp(int32_t emplacement, bool avecDefauts) {
    if (!ListeDonneesEmplacementValide(emplacement)) return;
    for (int32_t d = 0; d < 2; ++d)
        Positions[d][emplacement] = avecDefauts && Disponible[d] ? PositionsParDefaut[d][emplacement] : 0;
}

// ---- a kind

TDonneeImportExport::TDonneeImportExport() { Champs = std::make_unique<TListeChamps>(); }

// Takes ownership and completes the field: whatever the caller put in the active flags, labels or
// positions is overwritten. The returned pointer stays valid as more fields are added, because the
// list stores owning pointers and the field itself does not move.
TChampImportExport* TDonneeImportExport::Ajouter(std::unique_ptr<TChampImportExport> champ) {
    champ->Donnee = this;
    champ->Actif = {true, true};
    // The translated text is stored, not looked up at each display, so the translations have to be
    // available when the fields are declared.
    champ->LibelleStd = TraduireCle(champ->CleLibelleStd);
    champ->Libelle = TraduireCle(champ->CleLibelle);
    if (champ->AvecSousChamps) champ->Champs = std::make_unique<TListeChamps>();
    // Must follow the filling of the defaults, which the Declarer methods do before they call this
    // one.
    champ->Positions = champ->PositionsParDefaut;
    Champs->push_back(std::move(champ));
    return Champs->back().get();
}

namespace {

// What every field declaration sets before its directions.
std::unique_ptr<TChampImportExport> NouveauChampImportExport(int32_t ident, bool avecSousChamps, const std::string& nom,
                                                             const std::string& cleLibelleStd,
                                                             const std::string& cleLibelle, int32_t typeValeur,
                                                             int32_t largeur) {
    auto c = std::make_unique<TChampImportExport>();
    c->Ident = ident;
    c->AvecSousChamps = avecSousChamps;
    c->Nom = nom;
    c->CleLibelleStd = cleLibelleStd;
    c->CleLibelle = cleLibelle;
    c->TypeValeur = typeValeur;
    c->Largeur = largeur;
    return c;
}

// One direction of a field: offered, mandatory or not, its handler and its default positions; the
// kind's count of positions in that direction follows the last declared field.
void OuvrirSensChampImportExport(TChampImportExport& c, int32_t sens, bool obligatoire, TTraitementColonne traitement,
                                 std::initializer_list<int32_t> positions, int32_t& nombrePositions) {
    c.Disponible[size_t(sens)] = true;
    c.Obligatoire[size_t(sens)] = obligatoire;
    c.Traitement[size_t(sens)] = traitement;
    ListeDonneesRemplirPositions(c.PositionsParDefaut[size_t(sens)], positions);
    nombrePositions = ListeDonneesNombreEmplacements(positions);
}

} // namespace

// Opens both directions with separate flags, handlers and positions, whereas the label, value type
// and width are shared by the two.
TChampImportExport* TDonneeImportExport::DeclarerChamp(int32_t ident, bool avecSousChamps, const std::string& nom,
                                                       const std::string& cleLibelleStd, const std::string& cleLibelle,
                                                       int32_t typeValeur, bool obligatoireImport,
                                                       bool obligatoireExport, TTraitementColonne traitementImport,
                                                       TTraitementColonne traitementExport, int32_t largeur,
                                                       std::initializer_list<int32_t> positionsImport,
                                                       std::initializer_list<int32_t> positionsExport) {
    auto c = NouveauChampImportExport(ident, avecSousChamps, nom, cleLibelleStd, cleLibelle, typeValeur, largeur);
    OuvrirSensChampImportExport(*c, kSensImport, obligatoireImport, traitementImport, positionsImport,
                                NombrePositionsSens[kSensImport]);
    OuvrirSensChampImportExport(*c, kSensExport, obligatoireExport, traitementExport, positionsExport,
                                NombrePositionsSens[kSensExport]);
    return Ajouter(std::move(c));
}

// Leaves the export side unopened, and passes a width of 0 since an import declaration supplies
// none.
TChampImportExport* TDonneeImportExport::DeclarerChampImport(int32_t ident, bool avecSousChamps,
                                                             const std::string& nom, const std::string& cleLibelleStd,
                                                             const std::string& cleLibelle, int32_t typeValeur,
                                                             bool obligatoire, TTraitementColonne traitement,
                                                             std::initializer_list<int32_t> positions) {
    auto c = NouveauChampImportExport(ident, avecSousChamps, nom, cleLibelleStd, cleLibelle, typeValeur, 0);
    OuvrirSensChampImportExport(*c, kSensImport, obligatoire, traitement, positions, NombrePositionsSens[kSensImport]);
    return Ajouter(std::move(c));
}

TChampImportExport* TDonneeImportExport::DeclarerChampExport(int32_t ident, bool avecSousChamps,
                                                             const std::string& nom, const std::string& cleLibelleStd,
                                                             const std::string& cleLibelle, int32_t typeValeur,
                                                             bool obligatoire, TTraitementColonne traitement,
                                                             int32_t largeur, std::initializer_list<int32_t> positions) {
    auto c = NouveauChampImportExport(ident, avecSousChamps, nom, cleLibelleStd, cleLibelle, typeValeur, largeur);
    OuvrirSensChampImportExport(*c, kSensExport, obligatoire, traitement, positions, NombrePositionsSens[kSensExport]);
    return Ajouter(std::move(c));
}

// n counts from 1 in walk order, over active and inactive fields alike. Zero, a negative n, a
// value past the end or an invalid direction gives null.
TChampImportExport* TDonneeImportExport::NiemeChamp(int32_t sens, int32_t n) const {
    TChampImportExport* trouve = nullptr;
    int32_t i = 0;
    ParcourirChampsSens(sens, true, true, true, [&](TChampImportExport& c) {
        if (++i != n) return false;
        trouve = &c;
        return true;
    });
    return trouve;
}

// Inactive fields don't count here, so the same n can designate another field than in NiemeChamp:
// if the second of three fields is inactive, n = 2 gives the third.
TChampImportExport* TDonneeImportExport::NiemeChampActif(int32_t sens, int32_t n) const {
    TChampImportExport* trouve = nullptr;
    int32_t i = 0;
    ParcourirChampsSens(sens, true, false, true, [&](TChampImportExport& c) {
        if (++i != n) return false;
        trouve = &c;
        return true;
    });
    return trouve;
}

TChampImportExport* TDonneeImportExport::NiemeChampNonPlace(int32_t sens, int32_t emplacement, int32_t n) const {
    // Without this test a negative slot would reach the walk as "no criterion" and every active
    // field would pass for unplaced.
    if (!ListeDonneesEmplacementValide(emplacement)) return nullptr;
    TChampImportExport* trouve = nullptr;
    int32_t i = 0;
    ParcourirChampsPlaces(sens, -1, emplacement, true, false, true, [&](TChampImportExport& c) {
        if (++i != n) return false;
        trouve = &c;
        return true;
    });
    return trouve;
}

// Searches active fields and returns the first one in walk order that holds the column; null tells
// PreparerColonnes to put a filler there.
TChampImportExport* TDonneeImportExport::ChampALaPosition(int32_t sens, int32_t emplacement, int32_t position) const {
    // position 0 means "not in the file": no column stands there
    if (position <= 0 || !ListeDonneesEmplacementValide(emplacement)) return nullptr;
    TChampImportExport* trouve = nullptr;
    ParcourirChampsSens(sens, true, false, true, [&](TChampImportExport& c) {
        if (c.Position(sens, emplacement) != position) return false;
        trouve = &c;
        return true;
    });
    return trouve;
}

int32_t TDonneeImportExport::NombreChampsActifs(int32_t sens) const {
    int32_t n = 0;
    // The visitor answers false each time so that the walk is not cut short and the count is
    // complete.
    ParcourirChampsSens(sens, true, false, true, [&](TChampImportExport&) { return ++n, false; });
    return n;
}

int32_t TDonneeImportExport::NombreChampsPlaces(int32_t sens, int32_t emplacement) const {
    // As in NiemeChampNonPlace, a negative slot must be refused here, otherwise it would count
    // fields without looking at their positions.
    if (!ListeDonneesEmplacementValide(emplacement)) return 0;
    int32_t n = 0;
    ParcourirChampsPlaces(sens, emplacement, -1, true, false, true, [&](TChampImportExport&) { return ++n, false; });
    return n;
}

int32_t TDonneeImportExport::NombreChampsNonPlaces(int32_t sens, int32_t emplacement) const {
    if (!ListeDonneesEmplacementValide(emplacement)) return 0;
    int32_t n = 0;
    ParcourirChampsPlaces(sens, -1, emplacement, true, false, true, [&](TChampImportExport&) { return ++n, false; });
    return n;
}

// The rightmost column held by an active field, or 0 when none is placed. Gaps are included:
// positions 1 and 4 give 4, not 2.
int32_t TDonneeImportExport::PositionMaximale(int32_t sens, int32_t emplacement) const {
    int32_t m = 0;
    ParcourirChampsSens(sens, true, false, true, [&](TChampImportExport& c) {
        m = std::max(m, c.Position(sens, emplacement));
        return false;
    });
    return m;
}

// The comparison is exact, case included, and the search ignores direction and activity. With a
// repeated name the first in walk order wins.
TChampImportExport* TDonneeImportExport::ChampParNom(const std::string& nom) const {
    TChampImportExport* trouve = nullptr;
    ParcourirChamps([&](TChampImportExport& c) {
        if (c.Nom != nom) return false;
        trouve = &c;
        return true;
    });
    return trouve;
}

TChampImportExport* TDonneeImportExport::ChampParIdent(int32_t ident) const {
    TChampImportExport* trouve = nullptr;
    ParcourirChamps([&](TChampImportExport& c) {
        if (c.Ident != ident) return false;
        trouve = &c;
        return true;
    });
    return trouve;
}

int32_t TDonneeImportExport::NombrePositions(int32_t sens) const {
    return ListeDonneesSensValide(sens) ? NombrePositionsSens[sens] : 0;
}

// Null for an invalid direction as well as for a kind with no component attached.
TColonnesComposantImportExport* TDonneeImportExport::Composant(int32_t sens) const {
    return sens == kSensImport ? composantImport_ : sens == kSensExport ? composantExport_ : nullptr;
}

void TDonneeImportExport::SetDisponible(int32_t sens, bool valeur) {
    if (ListeDonneesSensValide(sens)) Disponible[sens] = valeur;
}

// Touches slot 0 of the kind's direct fields, the slot PreparerColonnes reads; the other slots
// keep their values.
void TDonneeImportExport::ReinitialiserPositionsDonnee(bool avecDefauts) {
    for (auto& c : *Champs) c->ReinitialiserPositionsChamp(0, avecDefauts);
}

// ---- the catalogue

TDonneeImportExport* TListeDonneesImportExport::AjouterDonnee(int32_t ident, const std::string& nom,
                                                              const std::string& cleLibelle, bool import,
                                                              bool export_) {
    auto d = std::make_unique<TDonneeImportExport>();
    d->Ident = ident;
    d->Nom = nom;
    d->CleLibelle = cleLibelle;
    d->Libelle = TraduireCle(cleLibelle);
    d->Disponible = {import, export_};
    Donnees.push_back(std::move(d));
    return Donnees.back().get();
}

// lequel chooses the text: 0 the internal name, never marked; 1 the standard label; any other
// value the ordinary label. A mandatory label "Nom" comes out as "* Nom". A null field stands for
// an ignored column and has its own text.
std::string TListeDonneesImportExport::LibelleChamp(const TChampImportExport* champ, int32_t lequel, int32_t sens) {
    if (!champ) return TraduireCle("VclImportExportChampIgnore");
    if (lequel == 0) return champ->Nom;
    const std::string& libelle = lequel == 1 ? champ->LibelleStd : champ->Libelle;
    return champ->EstObligatoire(sens) ? "* " + libelle : libelle;
}

// The items follow catalogue order and carry the kind's address as data. The catalogue keeps
// ownership, so the list has to be refilled or emptied before the catalogue is rebuilt or
// released.
void TListeDonneesImportExport::RemplirListeDonnees(int32_t sens, QComboBox& combo) const {
    combo.clear();
    for (const auto& d : Donnees)
        if (ListeDonneesSensValide(sens) && d->Disponible[sens])
            combo.addItem(win::ToQString(d->Libelle), QVariant::fromValue(static_cast<void*>(d.get())));
}

int32_t TListeDonneesImportExport::NombreDonnees(int32_t sens) const {
    if (!ListeDonneesSensValide(sens)) return 0;
    return static_cast<int32_t>(
        std::count_if(Donnees.begin(), Donnees.end(), [&](const auto& d) { return d->Disponible[sens]; }));
}

// n starts at 1 and counts the kinds offered in the direction, so combo row r of
// RemplirListeDonnees corresponds to n = r + 1.
TDonneeImportExport* TListeDonneesImportExport::NiemeDonnee(int32_t sens, int32_t n) const {
    if (!ListeDonneesSensValide(sens)) return nullptr;
    int32_t i = 0;
    for (const auto& d : Donnees)
        if (d->Disponible[sens] && ++i == n) return d.get();
    return nullptr;
}

TDonneeImportExport* TListeDonneesImportExport::DonneeParIdent(int32_t ident) const {
    for (const auto& d : Donnees)
        if (d->Ident == ident) return d.get();
    return nullptr;
}

// Zero-based, unlike NiemeDonnee: for a kind offered in the direction, the result is its row in
// the combo filled by RemplirListeDonnees.
int32_t TListeDonneesImportExport::IndexDonnee(int32_t sens, int32_t ident) const {
    if (!ListeDonneesSensValide(sens)) return -1;
    int32_t index = -1;
    for (const auto& d : Donnees) {
        if (!d->Disponible[sens]) continue;
        ++index;
        if (d->Ident == ident) return index;
    }
    return index;
}

void TListeDonneesImportExport::DetacherComposants() {
    for (auto& d : Donnees) {
        d->SetComposantImport(nullptr);
        d->SetComposantExport(nullptr);
    }
}

void TListeDonneesImportExport::ReinitialiserPositionsDonnees(bool avecDefauts) {
    for (auto& d : Donnees) d->ReinitialiserPositionsDonnee(avecDefauts);
}

// Makes the columns of one slot unique and within range among the kind's direct fields, and
// returns true if anything changed. Import positions 1, 3, 3, -2 become 1, 3, 0, 0. Export
// positions 2, 5, 5 first become 2, 5, 0, then close up to 1, 2, 0.
bool TListeDonneesImportExport::NormaliserPositions(TDonneeImportExport& donnee, int32_t sens, int32_t emplacement,
                                                    std::vector<TCorrectionFormat>* corrections) {
    if (!ListeDonneesSensValide(sens) || !ListeDonneesEmplacementValide(emplacement)) return false;
    bool corrige = false;
    // Reports the position as it was found, so it has to be called before the position is
    // overwritten. The list is optional; corrections are made without it as well.
    auto dire = [&](const TChampImportExport& c, int32_t p, bool double_) {
        if (corrections) corrections->push_back({donnee.Ident, donnee.Nom, c.Ident, p, double_});
    };
    std::vector<TChampImportExport*> tries; // kept sorted by position
    for (auto& c : *donnee.Champs) {
        int32_t& p = c->Positions[sens][emplacement];
        if (p <= 0) {
            if (p < 0) dire(*c, p, false), p = 0, corrige = true;
            continue;
        }
        if (!c->Disponible[sens] || p > kPositionMaximaleImportExport) {
            // A column held by a field not offered in this direction is dropped without a report,
            // though the return value still tells of the change.
            if (c->Disponible[sens]) dire(*c, p, false);
            p = 0;
            corrige = true;
            continue;
        }
        // The comparison reads the live positions, which works because a field already in the
        // sorted list is not modified during this loop; just the current field, not yet inserted,
        // may be set to 0.
        auto it = std::lower_bound(tries.begin(), tries.end(), p, [&](TChampImportExport* a, int32_t v) {
            return a->Positions[sens][emplacement] < v;
        });
        if (it != tries.end() && (*it)->Positions[sens][emplacement] == p) {
            dire(*c, p, true);
            p = 0; // the first declared keeps the column
            corrige = true;
            continue;
        }
        tries.insert(it, c.get());
    }
    if (sens == kSensExport) {
        // an export file has no gaps; import gaps are columns of the file left unread
        int32_t n = 0;
        for (auto* c : tries) {
            int32_t& p = c->Positions[sens][emplacement];
            // The rank goes up for every placed field, changed or not. Positions 1, 4, 6 give 1,
            // 2, 3. Closing a gap sets the return value but adds nothing to the corrections.
            if (p != ++n) p = n, corrige = true;
        }
    }
    return corrige;
}

// Reads the active fields' columns for the slots the kind uses, then normalises. Normalising waits
// until every field is read, since a duplicate shows up only once both positions are known.
bool TListeDonneesImportExport::LirePositions(TDonneeImportExport& donnee, int32_t sens, TIniFormatImportExport& ini,
                                              std::vector<TCorrectionFormat>* corrections) {
    if (!ListeDonneesSensValide(sens)) return false;
    const std::string section = ListeDonneesSection(donnee.Ident);
    const int32_t nombre = donnee.NombrePositions(sens);
    donnee.ParcourirChampsSens(sens, true, false, true, [&](TChampImportExport& c) {
        // The current position is handed over as the fallback, so a key absent from the file
        // leaves the field where it was.
        for (int32_t s = 0; s < nombre; ++s)
            c.SetPosition(sens, s, ini.LireEntier(section, ListeDonneesClePosition(c.Ident, s), c.Position(sens, s)));
        return false;
    });
    bool corrige = false;
    // The call stands on the left of || on purpose: the other way round, a correction in slot 0
    // would short-circuit and leave the later slots unnormalised.
    for (int32_t s = 0; s < nombre; ++s) corrige = NormaliserPositions(donnee, sens, s, corrections) || corrige;
    return corrige;
}

// Uses the same section, keys and slot count as LirePositions. Inactive fields write no key.
void TListeDonneesImportExport::EcrirePositions(TDonneeImportExport& donnee, int32_t sens, TIniFormatImportExport& ini) {
    if (!ListeDonneesSensValide(sens)) return;
    const std::string section = ListeDonneesSection(donnee.Ident);
    const int32_t nombre = donnee.NombrePositions(sens);
    donnee.ParcourirChampsSens(sens, true, false, true, [&](TChampImportExport& c) {
        for (int32_t s = 0; s < nombre; ++s) ini.EcrireEntier(section, ListeDonneesClePosition(c.Ident, s), c.Position(sens, s));
        return false;
    });
}

// Rebuilds the component's columns from slot 0. A negative nombre means "up to the last placed
// field"; a larger one pads the end with fillers, a smaller one leaves out the fields beyond it.
void TListeDonneesImportExport::PreparerColonnes(TDonneeImportExport& donnee, int32_t sens, int32_t nombre,
                                                 int32_t largeurBouche, TTraitementColonne traitementBouche) {
    if (!ListeDonneesSensValide(sens)) return;
    // Comes first because the loop below finds a single field per column: of two fields sharing
    // one, the second would get no column.
    NormaliserPositions(donnee, sens, 0);
    TColonnesComposantImportExport* composant = donnee.Composant(sens);
    // With no component attached the positions have still been normalised, but there is nothing to
    // build.
    if (!composant) return;
    composant->ViderColonnes();
    if (nombre < 0) nombre = donnee.PositionMaximale(sens, 0);
    nombre = std::min(nombre, kPositionMaximaleImportExport);
    // Columns are added strictly in order, since their rank is their place in the file. With
    // fields at 1 and 3, column 2 becomes a text filler titled "2" with traitementBouche; without
    // it the field at 3 would take the file's second column.
    for (int32_t p = 1; p <= nombre; ++p) {
        if (TChampImportExport* c = donnee.ChampALaPosition(sens, 0, p))
            composant->AjouterColonne(c->LibelleStd, c->TypeValeur, c->Largeur, 0, c->Traitement[sens]);
        else
            composant->AjouterColonne(std::to_string(p), kTypeValeurChaineImportExport, largeurBouche, 0,
                                      traitementBouche);
    }
}

void TListeDonneesImportExport::EcrireFormat(int32_t sens, TIniFormatImportExport& ini) {
    if (!ListeDonneesSensValide(sens)) return;
    EcrireGeneral(ini);
    for (auto& d : Donnees)
        if (d->Disponible[sens]) EcrirePositions(*d, sens, ini);
}

// The separator is saved as an unsigned code, 9 for a tab. The uint8_t cast keeps characters above
// 127 positive where char is signed: 167 rather than -89.
void TListeDonneesImportExport::EcrireGeneral(TIniFormatImportExport& ini) {
    ini.EcrireBooleen("General", "AvecEntete", AvecEntete);
    ini.EcrireEntier("General", "Type", Type);
    ini.EcrireEntier("General", "Separateur", static_cast<uint8_t>(Separateur));
    ini.EcrireEntier("General", "ModeImport", ModeImport);
}

// Returns true when at least one position had to be corrected, the details going to the optional
// list. An invalid direction still resets the catalogue and reads the general settings, but no
// positions.
bool TListeDonneesImportExport::LireFormat(int32_t sens, TIniFormatImportExport& ini,
                                           std::vector<TCorrectionFormat>* corrections) {
    // Must come before any reading: the current values serve as fallbacks, so a key missing from
    // the file takes its default and not what the previously loaded format had left.
    Reinitialiser();
    LireGeneral(ini);
    bool corrige = false;
    if (!ListeDonneesSensValide(sens)) return false;
    // LirePositions stands before || so that a correction in one kind does not prevent the
    // following kinds from being read.
    for (auto& d : Donnees)
        if (d->Disponible[sens]) corrige = LirePositions(*d, sens, ini, corrections) || corrige;
    return corrige;
}

void TListeDonneesImportExport::LireGeneral(TIniFormatImportExport& ini) {
    AvecEntete = ini.LireBooleen("General", "AvecEntete", AvecEntete);
    Type = static_cast<uint8_t>(ini.LireEntier("General", "Type", Type));
    Separateur = static_cast<char>(ini.LireEntier("General", "Separateur", static_cast<uint8_t>(Separateur)));
    ModeImport = static_cast<uint8_t>(ini.LireEntier("General", "ModeImport", ModeImport));
}

// Restores the general settings and the default columns of both directions, so loading an import
// format also resets the export columns.
void TListeDonneesImportExport::Reinitialiser() {
    ValeursParDefaut();
    ReinitialiserPositionsDonnees(true);
}

void TListeDonneesImportExport::ValeursParDefaut() {
    AvecEntete = true;
    Type = 2;
    Separateur = '\t';
    ModeImport = 0;
}

void TListeDonneesImportExportTVL::EcrireGeneral(TIniFormatImportExport& ini) {
    TListeDonneesImportExport::EcrireGeneral(ini);
    ini.EcrireChaine("General", "SeparateurGroupe", std::string(1, SeparateurGroupe));
}

// The group separator is a single character. An empty or longer text gives the space: ";" is kept,
// while "; " becomes ' '.
void TListeDonneesImportExportTVL::LireGeneral(TIniFormatImportExport& ini) {
    TListeDonneesImportExport::LireGeneral(ini);
    const std::string s = ini.LireChaine("General", "SeparateurGroupe", std::string(1, SeparateurGroupe));
    SeparateurGroupe = s.size() == 1 ? s[0] : ' ';
}

// The base settings are reset first, then the one this catalogue adds, in the same order as
// reading and writing.
void TListeDonneesImportExportTVL::ValeursParDefaut() {
    TListeDonneesImportExport::ValeursParDefaut();
    SeparateurGroupe = ' ';
}

// ---- the program's catalogue

TListeDonneesImportExportTVL* ListeDonneesImportExport() { return gListeDonneesImportExport.get(); }

// Calling it again destroys the former catalogue, and with it every kind or field pointer still
// held elsewhere. The new one is installed before its kinds are declared, so
// ListeDonneesImportExport already returns it during the declarations.
void InitialiserListeDonneesImportExport() {
    gListeDonneesImportExport = std::make_unique<TListeDonneesImportExportTVL>();
    // the general settings stay at 0 until a format is loaded or the catalogue reset
    DeclarerDonnees(*gListeDonneesImportExport);
}

// From here on ListeDonneesImportExport returns null, and component or combo code must no longer
// use pointers taken from the catalogue.
void FinaliserListeDonneesImportExport() { gListeDonneesImportExport.reset(); }

} // namespace tvl
