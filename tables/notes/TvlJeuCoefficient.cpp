#include "tables/notes/TvlJeuCoefficient.h"

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/NotesPourDonnees.h"
#include "tables/personnes/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexCle = 2, kIndexPlace = 3;
constexpr uint32_t kTailleDisque = 32;
constexpr int kNumeroTable = 35;
constexpr int kCompteur = 33;
constexpr const char* kAbonne = "JeuxCoefficients";

std::unique_ptr<TUniteTable> Unite;
TableVoisine Classes, Periodes;

TTableStockage* Table() { return Unite ? Unite->Table() : nullptr; }
JeuCoefficient& C() { return Courant<JeuCoefficient>(*Unite); }
uint32_t Numero() { return Table() ? StockageNumeroRecordCourant(Table()) : 0; }

bool Decoder32(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<JeuCoefficient*>(m);
    r.Ident = LireU32(d);
    r.Genre = d[4];
    r.Classe = NumeroDepuisIdentLu(Classes, LireU32(d + 8));
    r.Periode = NumeroDepuisIdentLu(Periodes, LireU32(d + 12));
    r.Libelle.Lire(d + 16);
    return true;
}

// Before 8.0.0.0 no period: the ordinary periods'.
bool Decoder28(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<JeuCoefficient*>(m);
    r.Ident = LireU32(d);
    r.Genre = d[4];
    r.Classe = NumeroDepuisIdentLu(Classes, LireU32(d + 8));
    r.Libelle.Lire(d + 12);
    r.Periode = 1;
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const JeuCoefficient*>(m);
    EcrireU32(r.Ident, d);
    d[4] = r.Genre;
    EcrireU32(IdentPourDisque(Classes, r.Classe), d + 8);
    EcrireU32(IdentPourDisque(Periodes, r.Periode), d + 12);
    r.Libelle.Ecrire(d + 16);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<JeuCoefficient>(t);
    StockageDefinirIndex(t, kIndexCle, 4, true);
    StockageDefinirPartieCle(t, kIndexCle, 1, &b.Genre, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexCle, 2, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCle, 3, &b.Periode, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCle, 4, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

bool Chercher(const JeuCoefficient& image, uint32_t index) {
    std::memcpy(&C(), &image, sizeof image);
    return Unite->Chercher(index);
}

// A set read from the base file: inserted as read. From a teacher's file or another base, a set
// found by ident, then by class, period and label, is only paired; another one is created.
void InsererLu(void* m, uint32_t identFichier) {
    const JeuCoefficient lu = *static_cast<const JeuCoefficient*>(m);
    if (ModeTransfert) {
        TPositionSauvee position(Table());
        if (Chercher(lu, 1) || Chercher(lu, kIndexCle) || JeuCoefficientsCreer(lu.Classe, lu.Libelle.Texte(), lu.Periode))
            FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, identFichier, C().Ident);
        return;
    }
    std::memcpy(Unite->Tampon(), &lu, sizeof lu);
    StockageAjouterRecord(Table());
    // A set whose class or period was not found keeps 0 there; two of one label would share a key
    // and stop the load of the whole base: the second is dropped.
    if (StockageStatut != 1 && (lu.Classe == 0 || lu.Periode == 0)) return;
    VerifierChargementBase(".JEU");
}

template <class Action>
bool ParcourirClassePeriode(uint32_t classe, uint32_t periode, Action action) {
    if (!Table() || classe == 0) return false;
    JeuxCoefficientsViderBuffer();
    C().Classe = classe;
    C().Periode = periode;
    return ParcourirIndex(
        Table(), kIndexCle, true, false, [&] { return C().Genre == 0 && C().Classe == classe && C().Periode == periode; },
        [] { return true; }, action);
}

// Every coefficient set of the class for the selection's period gives the service the class's own
// coefficient (1.00 where a set has none).
bool JeuxDonnentCoefficientGeneral(uint32_t classe, uint32_t service) {
    TTableStockage* services = UniteServices().Table();
    if (!Table() || !services) return true;
    TPositionSauvee position(services);
    if (!StockageAllerAuRecord(services, service)) return true;
    const uint32_t periode = PeriodeCoefficient(PeriodeDeLaSelection());
    const TNote standard = CoefficientGeneralDuService(0, 0, periode);
    return !ParcourirClassePeriode(classe, periode, [&] {
        return CoefficientGeneralDuService(0, Numero(), periode) != standard;
    });
}

void InstallerCrochets() {
    NotesDonnees.JeuxDonnentCoefficientGeneral = JeuxDonnentCoefficientGeneral;
    EvenementsDe(".CLA").AbonnerSuppression(kAbonne, ClasseSupprimerJeuxCoefficients);
    EvenementsDe(".PER").AbonnerSuppression(kAbonne, PeriodeSupprimerJeuxCoefficients);
}

} // namespace

DescriptionTable DescriptionJeuxCoefficients() {
    DescriptionTable d;
    DecrireEnregistrement<JeuCoefficient>(d);
    d.Tag = ".JEU";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = kCompteur;
    d.OctetCommande = 0x29;
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{0, 0, 0, 0}, 28, Decoder28}, {{8, 0, 0, 0}, kTailleDisque, Decoder32}};
    d.Coder = Coder;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.IndexCleFichier = kIndexPlace;
    d.InsererLu = InsererLu;
    return d;
}

TUniteTable& UniteJeuxCoefficients() { return *Unite; }
JeuCoefficient& JeuCoefficientsCourant() { return C(); }
TVL_DEFINIR_FAMILLE(JeuxCoefficients, *Unite)

void JeuxCoefficientsViderBuffer() {
    if (Table()) std::memset(&C(), 0, sizeof(JeuCoefficient));
}
bool JeuxCoefficientsChercherParPlace(int32_t place) { return Table() && Unite->TrouverParCleFichier(static_cast<uint32_t>(place)); }
uint32_t JeuxCoefficientsNombre() { return Unite->Compter(); }
uint32_t JeuxCoefficientsTailleDisque(uint32_t nombre) { return nombre * kTailleDisque; }
void JeuxCoefficientsAjusterCompteur() { Unite->AjusterDernierIdent(); }

bool JeuCoefficientsCreer(uint32_t classe, const std::string& libelle, uint32_t periode) {
    if (!Table()) return false;
    NormaliserPeriodeCoefficient(periode);
    JeuCoefficient r;
    Unite->InitialiserEnregistrement(&r);
    r.Classe = classe;
    r.Periode = periode;
    r.Libelle.Affecter(libelle);
    return Unite->Creer(&r, CM_CREER_JEU_COEFFICIENT,
                        [&] { return Classes.Existe(classe) && (periode == 1 || Periodes.Existe(periode)); });
}

bool JeuCoefficientsModifierLibelle(const std::string& libelle) {
    if (Numero() == 0) return false;
    ShortString<12> valeur;
    valeur.Affecter(libelle);
    return Unite->ModifierChamp(CM_MODIFIER_LIBELLE_JEU_COEFFICIENT, offsetof(JeuCoefficient, Libelle), &valeur, sizeof valeur);
}

bool JeuCoefficientsDetruire(void*) {
    if (Numero() != 0) Unite->Supprimer(CM_DETRUIRE_JEU_COEFFICIENT);
    return false;
}

bool JeuCoefficientsSupprimer(void*) {
    if (Numero() == 0) return false;
    TCommandeEnCours cmd(CM_SUPPRIMER_JEU_COEFFICIENT);
    Unite->SauverPosition();
    TCrochetTable crochet;
    Unite->RestaurerPosition();
    if (StockageStatut != 1) return false;
    const uint32_t jeu = Numero();
    JeuParcourirRelationsElevesDe(jeu, RelationEleveJeuSupprimer, nullptr);
    JeuSupprimerCoefficientsGeneraux(jeu);
    if (StockageAllerAuRecord(Table(), jeu)) JeuCoefficientsDetruire();
    return false;
}

bool JeuCoefficientsSupprimerParNumero(uint32_t jeu) {
    if (!Table() || jeu == 0 || !StockageAllerAuRecord(Table(), jeu)) return false;
    JeuCoefficientsSupprimer();
    return true;
}

bool JeuxCoefficientsParcourirClasseDe(uint32_t classe, uint32_t periode, RappelJeuCoefficients rappel, void* donnees) {
    return ParcourirClassePeriode(classe, PeriodeCoefficient(periode), [&] { return rappel(donnees); });
}

bool JeuxCoefficientsParcourirClasse(RappelJeuCoefficients rappel, void* donnees) {
    return JeuxCoefficientsParcourirClasseDe(NumeroCourant(UniteClasses()), PeriodeDeLaSelection(), rappel, donnees);
}

uint32_t JeuxCoefficientsCompterClasse() {
    uint32_t n = 0;
    JeuxCoefficientsParcourirClasse(RappelCompter, &n);
    return n;
}

uint32_t JeuxCoefficientsPositionPremier(uint32_t classe, uint32_t periode) {
    if (!Table()) return 0;
    TPositionSauvee position(Table());
    JeuxCoefficientsViderBuffer();
    C().Classe = classe;
    C().Periode = PeriodeCoefficient(periode);
    StockageChercherCle(Table(), kIndexCle);
    return StockageStatut > 0 ? StockagePositionCourante(Table(), kIndexCle) : 0;
}

bool JeuxCoefficientsAllerAuNieme(uint32_t n, uint32_t classe, uint32_t periode) {
    const uint32_t premier = JeuxCoefficientsPositionPremier(classe, periode);
    if (n == 0 || premier == 0) return false;
    const uint32_t numero = StockageRecordALaPosition(Table(), premier + n - 1, kIndexCle);
    if (numero == 0) return false;
    TPositionSauvee position(Table());
    if (!StockageAllerAuRecord(Table(), numero) || C().Classe != classe || C().Periode != PeriodeCoefficient(periode)) return false;
    position.Restaurer();
    return StockageAllerAuRecord(Table(), numero);
}

void JeuCoefficientsLibelle(uint32_t position, std::string& texte) {
    texte.clear();
    if (position == 0) {
        const uint32_t periode = PeriodeDeLaSelection();
        if (periode >= 7) RecupererNomPeriode(periode, texte);
        else texte = TraduireCle("TvlJeuCoefficientStandard");
        return;
    }
    if (!Table()) return;
    const uint32_t numero = StockageRecordALaPosition(Table(), position, kIndexCle);
    texte = LibelleJeuCoefficients(numero);
}

std::string LibelleJeuCoefficients(uint32_t jeu) {
    if (!Table() || jeu == 0) return {};
    TPositionSauvee position(Table());
    return StockageAllerAuRecord(Table(), jeu) ? C().Libelle.Texte() : std::string();
}

void ClasseSupprimerJeuxCoefficients(uint32_t classe) {
    if (!Table() || classe == 0) return;
    std::vector<uint32_t> jeux;
    ParcourirNumeros(Table(), [&] {
        if (C().Classe == classe) jeux.push_back(Numero());
        return false;
    });
    TPositionSauvee position(Table());
    for (uint32_t jeu : jeux) JeuCoefficientsSupprimerParNumero(jeu);
}

void PeriodeSupprimerJeuxCoefficients(uint32_t periode) {
    if (!Table() || periode == 0) return;
    PeriodeParcourirRelationsJeuDe(periode, RelationEleveJeuSupprimer, nullptr);
    std::vector<uint32_t> jeux;
    ParcourirNumeros(Table(), [&] {
        if (C().Periode == periode) jeux.push_back(Numero());
        return false;
    });
    TPositionSauvee position(Table());
    for (uint32_t jeu : jeux) JeuCoefficientsSupprimerParNumero(jeu);
}

void InitialiserJeuxCoefficients() {
    Unite = std::make_unique<TUniteTable>(DescriptionJeuxCoefficients());
    Unite->Initialiser();
    InscrireUniteTable(".JEU", *Unite);
    Classes = VoisineParTag(".CLA");
    Periodes = VoisineParTag(".PER");
    InstallerCrochets();
}

void FinaliserJeuxCoefficients() {
    EvenementsEnregistrements.Desabonner(kAbonne);
    DesinscrireUniteTable(*Unite);
    Unite.reset();
}

} // namespace tvl
