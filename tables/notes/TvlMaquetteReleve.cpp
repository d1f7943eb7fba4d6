/*
 * Holds the report templates, each a unique name followed by a block of option bytes, and answers
 * questions about them for the rest of the program. Reading goes through SurMaquette or the
 * current record, while creating, renaming, setting an option and deleting are handed to order
 * objects instead of being written here. The standard template is recognised by its translated
 * name alone. InitialiserMaquettesReleve builds the unit, then prepares the orders and installs
 * the hooks through which other tables ask for a template's name and options.
 */
#include "tables/notes/TvlMaquetteReleve.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/NotesPourDonnees.h"
#include "tables/OrdresTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlOrdresMaquetteReleve.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexNomMaquetteReleve = 2;
// On disk the ident takes bytes 0 to 3 and the name bytes 4 to 20, so the options start at 21.
constexpr uint32_t kDecalageOptionsDisque = 21;

std::unique_ptr<TUniteTable> UniteMaquetteReleve;

TTableStockage* T_MaquetteReleve() { return UniteMaquetteReleve ? UniteMaquetteReleve->Table() : nullptr; }
MaquetteReleve& C_MaquetteReleve() { return MaquetteReleveCourante(); }

// The options are copied as one block, so their order in the structure is also their order in the
// file. Moving a field would change the meaning of the bytes in existing bases.
bool DecoderMaquetteReleve(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<MaquetteReleve*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    // Each option byte is kept as it was written.
    std::memcpy(reinterpret_cast<uint8_t*>(&r) + kDecalageOptionsMaquetteReleve, d + kDecalageOptionsDisque, kNombreOptionsMaquetteReleve);
    return true;
}

void CoderMaquetteReleve(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const MaquetteReleve*>(m);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    std::memcpy(d + kDecalageOptionsDisque, reinterpret_cast<const uint8_t*>(&r) + kDecalageOptionsMaquetteReleve,
                kNombreOptionsMaquetteReleve);
}

// Sets the options only; the ident and the name are left to the caller.
void InitialiserChampsMaquetteReleve(void* m) {
    auto& r = *static_cast<MaquetteReleve*>(m);
#define TVL_DEFAUT_OPTION(Nom, Defaut) r.Nom = Defaut;
    TVL_OPTIONS_MAQUETTE_RELEVE(TVL_DEFAUT_OPTION)
#undef TVL_DEFAUT_OPTION
}

void DefinirIndexMaquetteReleve(TTableStockage* t) {
    const auto& b = EnregistrementCourant<MaquetteReleve>(t);
    StockageDefinirIndex(t, kIndexNomMaquetteReleve, 1, true);
    StockageDefinirPartieCle(t, kIndexNomMaquetteReleve, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

// Runs the order; True when no error came back.
bool Traiter(TOrdreReseau* ordre) { return ordre && OrdreReussi(ordre); }

uint32_t CourantMaquetteReleve() { return T_MaquetteReleve() ? StockageNumeroRecordCourant(T_MaquetteReleve()) : 0; }

// Runs the reader with the template current, then gives the cursor back. Number 0, a missing table
// or a missing record yields the empty value of the reader's type: 0, False or an empty text. The
// reader must return a value, not a reference into the buffer, because the cursor moves back
// before the caller sees the result.
template <class F>
auto SurMaquette(uint32_t maquette, F&& lire) -> decltype(lire()) {
    if (maquette == 0 || !T_MaquetteReleve()) return {};
    TPositionSauvee position(T_MaquetteReleve());
    if (!StockageAllerAuRecord(T_MaquetteReleve(), maquette)) return {};
    return lire();
}

void InstallerCrochetsMaquetteReleve() {
    auto& n = NotesDonnees;
    n.MaquetteReleveStandard = MaquetteReleveStandard;
    n.NomMaquetteReleve = [](uint32_t maquette) {
        std::string nom;
        MaquetteReleveNomDe(maquette, nom);
        return nom;
    };
    n.ReleveAfficheAppreciations = [](uint32_t maquette) {
        // Subtracting the start of the block turns a field's offset into its option number, the
        // form MaquetteReleveOptionDe expects.
        return MaquetteReleveOptionDe(maquette, offsetof(MaquetteReleve, AfficherAppreciations) - kDecalageOptionsMaquetteReleve) != 0;
    };
    n.ReleveAppliqueOrdreMatieresBulletin = [](uint32_t maquette) {
        return MaquetteReleveOptionDe(maquette, offsetof(MaquetteReleve, AppliquerOrdreMatiereBulletin) - kDecalageOptionsMaquetteReleve) !=
               0;
    };
}

} // namespace

DescriptionTable DescriptionMaquettesReleve() {
    DescriptionTable d;
    DecrireEnregistrement<MaquetteReleve>(d);
    d.Tag = ".MRQ";
    d.NumeroTable = 7;
    d.EmplacementCompteur = 5;
    d.TailleDisque = kTailleDisqueMaquetteReleve;
    // A single layout serves files of every version.
    d.Dispositions = {{{0, 0, 0, 0}, kTailleDisqueMaquetteReleve, DecoderMaquetteReleve}};
    d.Coder = CoderMaquetteReleve;
    d.InitialiserChamps = InitialiserChampsMaquetteReleve;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexMaquetteReleve;
    d.CreerParDefaut = MaquettesReleveCreerParDefaut;
    // A merged file brings none of its templates: the base keeps its own.
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(MaquetteReleve, MaquettesReleve, MaquetteReleveCourante, *UniteMaquetteReleve)

void MaquetteReleveInitialiserParDefaut(MaquetteReleve& r) {
    // The clearing has to come first, or it would wipe the defaults just set.
    std::memset(&r, 0, sizeof r);
    InitialiserChampsMaquetteReleve(&r);
}

// A new base, or a base read by the supervisor, has its standard template; an existing one is kept.
void MaquettesReleveCreerParDefaut() {
    if (!T_MaquetteReleve()) return;
    {
        // The inner block ends the guard before the creation below, so that the cursor is not
        // taken back from the new template.
        TPositionSauvee position(T_MaquetteReleve());
        if (MaquettesReleveTrouverStandard()) return;
    }
    MaquettesReleveCreer(NomMaquetteReleveStandard());
}

uint32_t MaquettesReleveNombre() { return StockageNombreRecords(T_MaquetteReleve()); }
uint32_t MaquettesReleveTailleEnOctets(uint32_t n) { return n * kTailleDisqueMaquetteReleve; }

// Cut to the 16 characters the name field holds; a longer text would never equal the stored name
// in MaquetteReleveEstStandard.
std::string NomMaquetteReleveStandard() { return TraduireCle("TvlMaquetteReleveStandard").substr(0, 16); }

bool MaquettesReleveTrouverStandard() {
    if (!T_MaquetteReleve()) return false;
    // The search key overwrites the name in the current buffer, so a caller that needs its
    // position must hold a guard, as MaquetteReleveStandard does.
    C_MaquetteReleve().Nom.Affecter(NomMaquetteReleveStandard());
    return UniteMaquetteReleve->Chercher(kIndexNomMaquetteReleve);
}

uint32_t MaquetteReleveStandard() {
    if (!T_MaquetteReleve()) return 0;
    TPositionSauvee position(T_MaquetteReleve());
    if (MaquettesReleveTrouverStandard()) return StockageNumeroRecordCourant(T_MaquetteReleve());
    // When no template bears the standard name, as after a renaming, record 1 stands in for it; 0
    // means that there is none either.
    return StockageAllerAuRecord(T_MaquetteReleve(), 1) ? 1u : 0u;
}

uint32_t MaquetteReleveIdent(uint32_t maquette) {
    return SurMaquette(maquette, [] { return C_MaquetteReleve().Ident; });
}

void MaquetteReleveLireNom(std::string& texte) { texte = T_MaquetteReleve() ? C_MaquetteReleve().Nom.Texte() : std::string(); }

void MaquetteReleveNomDe(uint32_t maquette, std::string& texte) {
    texte = SurMaquette(maquette, [] { return C_MaquetteReleve().Nom.Texte(); });
}

bool MaquettesReleveCreer(const std::string& nom) {
    if (!T_MaquetteReleve()) return false;
    // The order is run directly here, because the ident of the new template is read from it
    // afterwards. The guard keeps it alive until then, and the search by ident makes the template
    // current.
    auto* ordre = new TOrdreCreerMaquetteReleve(nom);
    std::unique_ptr<TOrdreReseau> garde(ordre);
    std::unique_ptr<TErreur> erreur(ordre->Traiter(nullptr));
    if (erreur) return false;
    return MaquettesReleveTrouverParIdent(ordre->GetCardinal(1));
}

bool MaquetteReleveRenommer(const std::string& nom) {
    return T_MaquetteReleve() && Traiter(new TOrdreModifierLibelleMaquetteReleve(CourantMaquetteReleve(), nom));
}

// The option is its rank in the block, from 0. If no order comes back for it, Traiter takes the
// null as a failure.
bool MaquetteReleveModifierOption(uint32_t option, bool valeur) {
    return T_MaquetteReleve() && Traiter(CreerOrdreOptionMaquetteReleve(option, CourantMaquetteReleve(), valeur));
}

// Makes one setter for each entry of the option list. A field three bytes after the start of the
// block calls MaquetteReleveModifierOption with 3.
#define TVL_DEFINIR_SETTER_OPTION(Nom, Defaut)                                                            \
    bool MaquetteReleveModifier##Nom(bool valeur) {                                                       \
        return MaquetteReleveModifierOption(offsetof(MaquetteReleve, Nom) - kDecalageOptionsMaquetteReleve, valeur); \
    }
TVL_OPTIONS_MAQUETTE_RELEVE(TVL_DEFINIR_SETTER_OPTION)
#undef TVL_DEFINIR_SETTER_OPTION

bool MaquetteReleveSupprimer() {
    // The result is reversed: False once the template is deleted, True when the order failed or
    // there is no table. MaquettesReleveSupprimerTableau below returns True for success, and for
    // an empty list.
    if (!T_MaquetteReleve()) return true;
    return !Traiter(new TOrdreSupprimerMaquetteReleve(CourantMaquetteReleve()));
}

bool MaquettesReleveSupprimerTableau(const TTableauIndices& maquettes) {
    if (!T_MaquetteReleve() || maquettes.NombreElements() == 0) return true;
    TPositionSauvee position(T_MaquetteReleve());
    // The order works on idents, so the record numbers are converted first; release hands the list
    // over to the order.
    std::unique_ptr<TTableauIndices> idents = ConvertirNumerosEnIdents(&maquettes, T_MaquetteReleve());
    return Traiter(new TOrdreSupprimerTableauMaquetteReleve(idents.release()));
}

// The record number is tested as well as the name, because a failed search can leave the standard
// name in the buffer with no record behind it.
bool MaquetteReleveEstStandard() { return T_MaquetteReleve() && StockageNumeroRecordCourant(T_MaquetteReleve()) != 0 && C_MaquetteReleve().Nom.Texte() == NomMaquetteReleveStandard(); }
bool MaquetteReleveEstUtilisee() { return false; }
bool MaquetteReleveNonSupprimable() { return MaquetteReleveEstStandard() || MaquetteReleveEstUtilisee(); }

bool MaquetteReleveUtiliseeParClasses(uint32_t maquette, const std::vector<uint32_t>& classes) {
    if (classes.empty()) return false;
    // A template that does not exist gives False, even if a class still holds its number.
    return SurMaquette(maquette, [&] {
        for (uint32_t classe : classes)
            if (LireMaquetteReleveClasse(classe) == maquette) return true;
        return false;
    });
}

uint8_t MaquetteReleveOptionDe(uint32_t maquette, uint32_t option) {
    // Keeps the read inside the option block. The byte comes back as stored, so callers compare it
    // with 0, not with 1.
    if (option >= kNombreOptionsMaquetteReleve) return 0;
    return SurMaquette(maquette, [option] { return UniteMaquettesReleve().Tampon()[kDecalageOptionsMaquetteReleve + option]; });
}

uint8_t ClasseAfficherAppreciationsReleve(uint32_t classe) {
    const uint32_t maquette = LireMaquetteReleveClasse(classe);
    // Brings the stored byte down to 0 or 1: a 255 gives 1. A class without a template gives 0.
    return MaquetteReleveOptionDe(maquette, offsetof(MaquetteReleve, AfficherAppreciations) - kDecalageOptionsMaquetteReleve) ? 1 : 0;
}

void InitialiserMaquettesReleve() {
    // The unit comes first, since the orders and the hooks work on its table.
    ConstruireUnite(UniteMaquetteReleve, DescriptionMaquettesReleve());
    InitialiserOrdresMaquetteReleve();
    InstallerCrochetsMaquetteReleve();
}

void FinaliserMaquettesReleve() {
    UniteMaquetteReleve.reset();
}

} // namespace tvl
