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

constexpr uint32_t kIndexNom = 2;
constexpr uint32_t kDecalageOptionsDisque = 21;

std::unique_ptr<TUniteTable> Unite;

TTableStockage* T() { return Unite ? Unite->Table() : nullptr; }
MaquetteReleve& C() { return MaquetteReleveCourante(); }

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<MaquetteReleve*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    // Each option byte is kept as it was written.
    std::memcpy(reinterpret_cast<uint8_t*>(&r) + kDecalageOptionsMaquetteReleve, d + kDecalageOptionsDisque, kNombreOptionsMaquetteReleve);
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const MaquetteReleve*>(m);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    std::memcpy(d + kDecalageOptionsDisque, reinterpret_cast<const uint8_t*>(&r) + kDecalageOptionsMaquetteReleve,
                kNombreOptionsMaquetteReleve);
}

void InitialiserChamps(void* m) {
    auto& r = *static_cast<MaquetteReleve*>(m);
#define TVL_DEFAUT_OPTION(Nom, Defaut) r.Nom = Defaut;
    TVL_OPTIONS_MAQUETTE_RELEVE(TVL_DEFAUT_OPTION)
#undef TVL_DEFAUT_OPTION
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<MaquetteReleve>(t);
    StockageDefinirIndex(t, kIndexNom, 1, true);
    StockageDefinirPartieCle(t, kIndexNom, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

// Runs the order; True when no error came back.
bool Traiter(TOrdreReseau* ordre) { return ordre && OrdreReussi(ordre); }

uint32_t Courant() { return T() ? StockageNumeroRecordCourant(T()) : 0; }

template <class F>
auto SurMaquette(uint32_t maquette, F&& lire) -> decltype(lire()) {
    if (maquette == 0 || !T()) return {};
    TPositionSauvee position(T());
    if (!StockageAllerAuRecord(T(), maquette)) return {};
    return lire();
}

void InstallerCrochets() {
    auto& n = NotesDonnees;
    n.MaquetteReleveStandard = MaquetteReleveStandard;
    n.NomMaquetteReleve = [](uint32_t maquette) {
        std::string nom;
        MaquetteReleveNomDe(maquette, nom);
        return nom;
    };
    n.ReleveAfficheAppreciations = [](uint32_t maquette) {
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
    d.Dispositions = {{{0, 0, 0, 0}, kTailleDisqueMaquetteReleve, Decoder}};
    d.Coder = Coder;
    d.InitialiserChamps = InitialiserChamps;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.CreerParDefaut = MaquettesReleveCreerParDefaut;
    // A merged file brings none of its templates: the base keeps its own.
    d.FusionEnTransfert = false;
    return d;
}

TUniteTable& UniteMaquettesReleve() { return *Unite; }
MaquetteReleve& MaquetteReleveCourante() { return Courant<MaquetteReleve>(*Unite); }
TVL_DEFINIR_FAMILLE(MaquettesReleve, *Unite)

void MaquetteReleveInitialiserParDefaut(MaquetteReleve& r) {
    std::memset(&r, 0, sizeof r);
    InitialiserChamps(&r);
}

// A new base, or a base read by the supervisor, has its standard template; an existing one is kept.
void MaquettesReleveCreerParDefaut() {
    if (!T()) return;
    {
        TPositionSauvee position(T());
        if (MaquettesReleveTrouverStandard()) return;
    }
    MaquettesReleveCreer(NomMaquetteReleveStandard());
}

uint32_t MaquettesReleveNombre() { return StockageNombreRecords(T()); }
uint32_t MaquettesReleveTailleEnOctets(uint32_t n) { return n * kTailleDisqueMaquetteReleve; }

std::string NomMaquetteReleveStandard() { return TraduireCle("TvlMaquetteReleveStandard").substr(0, 16); }

bool MaquettesReleveTrouverStandard() {
    if (!T()) return false;
    C().Nom.Affecter(NomMaquetteReleveStandard());
    return Unite->Chercher(kIndexNom);
}

uint32_t MaquetteReleveStandard() {
    if (!T()) return 0;
    TPositionSauvee position(T());
    if (MaquettesReleveTrouverStandard()) return StockageNumeroRecordCourant(T());
    return StockageAllerAuRecord(T(), 1) ? 1u : 0u;
}

uint32_t MaquetteReleveIdent(uint32_t maquette) {
    return SurMaquette(maquette, [] { return C().Ident; });
}

void MaquetteReleveLireNom(std::string& texte) { texte = T() ? C().Nom.Texte() : std::string(); }

void MaquetteReleveNomDe(uint32_t maquette, std::string& texte) {
    texte = SurMaquette(maquette, [] { return C().Nom.Texte(); });
}

bool MaquettesReleveCreer(const std::string& nom) {
    if (!T()) return false;
    auto* ordre = new TOrdreCreerMaquetteReleve(nom);
    std::unique_ptr<TOrdreReseau> garde(ordre);
    std::unique_ptr<TErreur> erreur(ordre->Traiter(nullptr));
    if (erreur) return false;
    return MaquettesReleveTrouverParIdent(ordre->GetCardinal(1));
}

bool MaquetteReleveRenommer(const std::string& nom) {
    return T() && Traiter(new TOrdreModifierLibelleMaquetteReleve(Courant(), nom));
}

bool MaquetteReleveModifierOption(uint32_t option, bool valeur) {
    return T() && Traiter(CreerOrdreOptionMaquetteReleve(option, Courant(), valeur));
}

#define TVL_DEFINIR_SETTER_OPTION(Nom, Defaut)                                                            \
    bool MaquetteReleveModifier##Nom(bool valeur) {                                                       \
        return MaquetteReleveModifierOption(offsetof(MaquetteReleve, Nom) - kDecalageOptionsMaquetteReleve, valeur); \
    }
TVL_OPTIONS_MAQUETTE_RELEVE(TVL_DEFINIR_SETTER_OPTION)
#undef TVL_DEFINIR_SETTER_OPTION

bool MaquetteReleveSupprimer() {
    if (!T()) return true;
    return !Traiter(new TOrdreSupprimerMaquetteReleve(Courant()));
}

bool MaquettesReleveSupprimerTableau(const TTableauIndices& maquettes) {
    if (!T() || maquettes.NombreElements() == 0) return true;
    TPositionSauvee position(T());
    std::unique_ptr<TTableauIndices> idents = ConvertirNumerosEnIdents(&maquettes, T());
    return Traiter(new TOrdreSupprimerTableauMaquetteReleve(idents.release()));
}

bool MaquetteReleveEstStandard() { return T() && StockageNumeroRecordCourant(T()) != 0 && C().Nom.Texte() == NomMaquetteReleveStandard(); }
bool MaquetteReleveEstUtilisee() { return false; }
bool MaquetteReleveNonSupprimable() { return MaquetteReleveEstStandard() || MaquetteReleveEstUtilisee(); }

bool MaquetteReleveUtiliseeParClasses(uint32_t maquette, const std::vector<uint32_t>& classes) {
    if (classes.empty()) return false;
    return SurMaquette(maquette, [&] {
        for (uint32_t classe : classes)
            if (LireMaquetteReleveClasse(classe) == maquette) return true;
        return false;
    });
}

uint8_t MaquetteReleveOptionDe(uint32_t maquette, uint32_t option) {
    if (option >= kNombreOptionsMaquetteReleve) return 0;
    return SurMaquette(maquette, [option] { return UniteMaquettesReleve().Tampon()[kDecalageOptionsMaquetteReleve + option]; });
}

uint8_t ClasseAfficherAppreciationsReleve(uint32_t classe) {
    const uint32_t maquette = LireMaquetteReleveClasse(classe);
    return MaquetteReleveOptionDe(maquette, offsetof(MaquetteReleve, AfficherAppreciations) - kDecalageOptionsMaquetteReleve) ? 1 : 0;
}

void InitialiserMaquettesReleve() {
    Unite = std::make_unique<TUniteTable>(DescriptionMaquettesReleve());
    Unite->Initialiser();
    InscrireUniteTable(".MRQ", *Unite);
    InitialiserOrdresMaquetteReleve();
    InstallerCrochets();
}

void FinaliserMaquettesReleve() {
    DesinscrireUniteTable(*Unite);
    Unite.reset();
}

} // namespace tvl
