#include "tables/personnes/TvlRelationMatiereEleve.h"

#include <memory>
#include <vector>

#include "foundation/Erreurs.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/personnes/Referentiels.h"
#include "tables/ShortString.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TVerificateurRelationsMatiereEleve, TVerificateurNetQa)

namespace {

constexpr int kNumeroTable = 40;
constexpr uint32_t kIndexMatiere = 2, kIndexRang = 3, kIndexParMatiere = 4, kIndexCle = 5;

std::unique_ptr<TUniteTable> Unite;
std::unique_ptr<TVerificateurRelationsMatiereEleve> Verificateur;
TableVoisine Matieres_, Eleves_;

void Declarer(int32_t indexRegistre) {
    Verificateur.reset();
    Verificateur = std::make_unique<TVerificateurRelationsMatiereEleve>(indexRegistre);
}

TTableStockage* T() { return Unite ? Unite->Table() : nullptr; }
RelationMatiereEleve& C() { return RelationMatiereEleveCourante(); }
uint32_t EleveCourant_() { return UniteEleves().Table() ? StockageNumeroRecordCourant(UniteEleves().Table()) : 0; }

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationMatiereEleve*>(m);
    r.Ident = LireU32(d);
    r.Annee = d[4];
    std::memcpy(r.Reserve, d + 5, 3);
    r.Matiere = NumeroDepuisIdentLu(Matieres_, LireU32(d + 8));
    r.Eleve = NumeroDepuisIdentLu(Eleves_, LireU32(d + 12));
    r.Rang = static_cast<int32_t>(LireU32(d + 16));
    return true;
}
void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationMatiereEleve*>(m);
    EcrireU32(r.Ident, d);
    d[4] = r.Annee;
    std::memcpy(d + 5, r.Reserve, 3);
    EcrireU32(IdentPourDisque(Matieres_, r.Matiere), d + 8);
    EcrireU32(IdentPourDisque(Eleves_, r.Eleve), d + 12);
    EcrireU32(static_cast<uint32_t>(r.Rang), d + 16);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationMatiereEleve>(t);
    StockageDefinirIndex(t, kIndexMatiere, 3, true);
    StockageDefinirPartieCle(t, kIndexMatiere, 1, &b.Annee, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexMatiere, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexMatiere, 3, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexRang, 3, true);
    StockageDefinirPartieCle(t, kIndexRang, 1, &b.Annee, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexRang, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexRang, 3, &b.Rang, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexParMatiere, 4, false);
    StockageDefinirPartieCle(t, kIndexParMatiere, 1, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexParMatiere, 2, &b.Annee, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexParMatiere, 3, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexParMatiere, 4, &b.Rang, 4, ComparerCardinal);
}

// A merge brings no option.
void InsererLu(void* memoire, uint32_t) {
    if (ModeTransfert) return;
    std::memcpy(&C(), memoire, sizeof(RelationMatiereEleve));
    StockageAjouterRecord(T());
    VerifierChargementBase(".RME");
}

bool ChercherRang(uint8_t annee, uint32_t eleve, int32_t rang) {
    C().Annee = annee;
    C().Eleve = eleve;
    C().Rang = rang;
    return Unite->Chercher(kIndexRang);
}

// The options of a pupil and year in rank order.
std::vector<uint32_t> Liste(uint32_t eleve, uint8_t annee) {
    std::vector<uint32_t> v;
    if (!T()) return v;
    TPositionSauvee position(T());
    ChercherRang(annee, eleve, 0);
    for (bool ok = StockageStatut > 0; ok && C().Eleve == eleve && C().Annee == annee; ok = StockageAllerAuSuivant(T(), kIndexRang))
        v.push_back(StockageNumeroRecordCourant(T()));
    return v;
}

} // namespace

DescriptionTable DescriptionRelationsMatiereEleve() {
    DescriptionTable d;
    DecrireEnregistrement<RelationMatiereEleve>(d);
    d.Tag = ".RME";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = 37;
    d.OctetCommande = 0x2C;
    d.TailleDisque = kTailleRelationMatiereEleve;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleRelationMatiereEleve, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndex;
    d.IndexCleFichier = kIndexCle;
    d.InsererLu = InsererLu;
    d.ApresDeclaration = Declarer;
    return d;
}

TVerificateurRelationsMatiereEleve* VerificateurRelationsMatiereEleve() { return Verificateur.get(); }

bool TVerificateurRelationsMatiereEleve::VerifierArticle(TErreur*& erreur) {
    const auto perte = [&](const char* message) {
        const RelationMatiereEleve r = C();
        std::string eleve, matiere, annee;
        LireNomPrenomEleve(r.Eleve, eleve);
        SurEnregistrement(UniteMatieres(), r.Matiere, [&] { matiere = MatiereCourante().Libelle.Texte(); });
        LibelleAnneeRelationMatiereEleve(r.Annee, annee);
        const std::string description = "Ident = " + std::to_string(r.Ident) + ";" + "Eleve = " + eleve + ";" +
                                        "Matiere = " + matiere + ";" + "Ann\xE9" "e = " + annee + ";" +
                                        "Ordre = " + std::to_string(r.Rang) + ";";
        if (!erreur) erreur = new TErreur(message);
        (new TErreur(description))->RattacherA(erreur);
        SupprimerRelationMatiereEleve();
        return false;
    };
    if (!MatiereExiste(C().Matiere)) return perte("V\xE9rification RelationMatiereEleve : Perte de la r\xE9" "f\xE9rence mati\xE8re");
    if (!EleveExiste(C().Eleve)) return perte("V\xE9rification RelationMatiereEleve : perte de la r\xE9" "f\xE9rence \xE9l\xE8ve");
    return true;
}

TUniteTable& UniteRelationsMatiereEleve() { return *Unite; }
RelationMatiereEleve& RelationMatiereEleveCourante() { return Courant<RelationMatiereEleve>(*Unite); }
TVL_DEFINIR_FAMILLE(RelationsMatiereEleve, *Unite)
void RelationsMatiereEleveInitialiserEnregistrement(RelationMatiereEleve& r) { Unite->InitialiserEnregistrement(&r); }
uint32_t RelationsMatiereEleveTailleDisque(uint32_t nombre) { return nombre * kTailleRelationMatiereEleve; }

bool CreerRelationMatiereEleve(uint32_t matiere, uint32_t eleve, int32_t rang, bool garder, uint8_t annee) {
    if (!T()) return false;
    TCommandeEnCours cmd(CM_CREER_RELATION_MATIERE_ELEVE);
    TPositionSauvee pm(UniteMatieres().Table()), pe(UniteEleves().Table());
    TCrochetTable crochet;
    if (!EnregistrementExiste(UniteMatieres(), matiere) || !EnregistrementExiste(UniteEleves(), eleve)) return false;
    if (rang == 1 && !garder) {
        TPositionSauvee p(T());
        for (uint32_t n : Liste(eleve, annee))
            if (StockageAllerAuRecord(T(), n)) SupprimerRelationMatiereEleve();
    }
    // Each option from the rank on takes the subject of the one before it.
    while (ChercherRang(annee, eleve, rang)) {
        const uint32_t suivante = C().Matiere;
        if (!ModifierMatiereRelationMatiereEleve(matiere)) return false;
        matiere = suivante;
        ++rang;
    }
    if (rang > kRangsOptions) return false;
    RelationMatiereEleve r;
    RelationsMatiereEleveInitialiserEnregistrement(r);
    r.Annee = annee;
    r.Matiere = matiere;
    r.Eleve = eleve;
    r.Rang = rang;
    return Unite->Creer(&r, CM_CREER_RELATION_MATIERE_ELEVE);
}

bool ModifierRelationMatiereEleve(const RelationMatiereEleve& image) {
    if (!T() || StockageNumeroRecordCourant(T()) == 0) return false;
    return Unite->Modifier(&image, CM_MODIFIER_RELATION_MATIERE_ELEVE);
}

bool ModifierMatiereRelationMatiereEleve(uint32_t matiere) {
    if (!T() || StockageNumeroRecordCourant(T()) == 0) return false;
    if (matiere != 0 && !EnregistrementExiste(UniteMatieres(), matiere)) return false;
    return Unite->ModifierChamp(CM_MODIFIER_NUMERO_MATIERE_RELATION_MATIERE_ELEVE, offsetof(RelationMatiereEleve, Matiere),
                                &matiere, 4);
}

void SupprimerRelationMatiereEleve() {
    if (T() && StockageNumeroRecordCourant(T()) != 0) Unite->Supprimer(CM_SUPPRIMER_RELATION_MATIERE_ELEVE);
}

void SupprimerOptionEleve(uint32_t matiere, uint32_t eleve, uint8_t annee) {
    if (!T()) return;
    C().Annee = annee;
    C().Eleve = eleve;
    C().Matiere = matiere;
    if (Unite->Chercher(kIndexMatiere)) SupprimerRelationMatiereEleve();
}

void SupprimerOptionsEleve(uint8_t annee) {
    if (!T()) return;
    TPositionSauvee position(T());
    for (uint32_t n : Liste(EleveCourant_(), annee))
        if (StockageAllerAuRecord(T(), n)) SupprimerRelationMatiereEleve();
}

void RelationMatiereEleveVersAnneePrecedente() {
    if (!T() || StockageNumeroRecordCourant(T()) == 0) return;
    RelationMatiereEleve image = C();
    image.Annee = 0;
    ModifierRelationMatiereEleve(image);
}

void RelationMatiereEleveCopierVersAnneePrecedente() {
    if (!T() || StockageNumeroRecordCourant(T()) == 0) return;
    const RelationMatiereEleve r = C();
    CreerRelationMatiereEleve(r.Matiere, r.Eleve, r.Rang, false, 0);
}

bool RelationsMatiereEleveTrouverParRang(int32_t rang, uint32_t eleve) { return T() && ChercherRang(1, eleve, rang); }

bool RelationsMatiereEleveTrouver(int32_t rang, uint32_t matiere, uint32_t eleve, uint8_t annee) {
    if (!T()) return false;
    C().Matiere = matiere;
    C().Annee = annee;
    C().Eleve = eleve;
    C().Rang = rang;
    return Unite->Chercher(kIndexParMatiere);
}

bool RelationsMatiereEleveParcourir(RappelOptions rappel, void* donnees) { return ParcourirIndex(*Unite, 0, rappel, donnees); }

bool ParcourirMatieresDeEleve(RappelOptions rappel, void* donnees, uint8_t annee) {
    TTableStockage* tm = UniteMatieres().Table();
    if (!T() || !tm) return false;
    TPositionSauvee position(T()), pm(tm);
    for (uint32_t n : Liste(EleveCourant_(), annee)) {
        if (!StockageAllerAuRecord(T(), n)) continue;
        StockageAllerAuRecord(tm, C().Matiere);
        if (rappel(donnees)) return true;
    }
    return false;
}

uint32_t EleveCompterOptions(uint8_t annee) { return static_cast<uint32_t>(Liste(EleveCourant_(), annee).size()); }

bool MatiereParcourirEleves(RappelOptions rappel, void* donnees, bool toutesAnnees, uint8_t annee) {
    TTableStockage* tm = UniteMatieres().Table();
    TTableStockage* te = UniteEleves().Table();
    if (!T() || !tm || !te) return false;
    const uint32_t matiere = StockageNumeroRecordCourant(tm);
    TPositionSauvee pe(te);
    return ParcourirIndex(
        T(), kIndexParMatiere, false, false, [] { return true; },
        [&] { return C().Matiere == matiere && (toutesAnnees || C().Annee == annee) && StockageAllerAuRecord(te, C().Eleve); },
        [&] { return rappel(donnees); });
}

bool EleveAOptionMatiere(uint32_t matiere, uint32_t eleve) {
    if (!T()) return false;
    TPositionSauvee position(T());
    C().Annee = 1;
    C().Eleve = eleve;
    C().Matiere = matiere;
    return Unite->Chercher(kIndexMatiere);
}

void LibelleAnneeRelationMatiereEleve(uint8_t annee, std::string& texte) {
    texte = annee == 0 ? TraduireCle("TvlConstPrecedente") : annee == 1 ? TraduireCle("TvlConstEnCours") : std::string();
}

void RelationsMatiereEleveVerifierApresChargement() {
    if (!T() || !ConversionEnCours) return;
    ParcourirNumeros(T(), [] {
        bool videe = C().Matiere == 0 || C().Eleve == 0;
        if (!videe) {
            TPositionSauvee pm(UniteMatieres().Table());
            videe = StockageAllerAuRecord(UniteMatieres().Table(), C().Matiere) && MatiereCourante().Code.Longueur == 0 &&
                    MatiereCourante().Libelle.Longueur == 0;
        }
        if (videe) SupprimerRelationMatiereEleve();
        return false;
    });
}

namespace {
// The options of the subject (record numbers), of the year given, or of both.
std::vector<uint32_t> OptionsDeLaMatiere(uint32_t matiere, int annee) {
    std::vector<uint32_t> options;
    if (!T() || matiere == 0) return options;
    ParcourirNumeros(T(), [&] {
        if (C().Matiere == matiere && (annee < 0 || C().Annee == annee)) options.push_back(StockageNumeroRecordCourant(T()));
        return false;
    });
    return options;
}
} // namespace

bool MatiereAOptions(uint32_t matiere, uint8_t annee) { return !OptionsDeLaMatiere(matiere, annee).empty(); }

void SupprimerOptionsDeLaMatiere(uint32_t matiere) {
    if (!T()) return;
    TPositionSauvee position(T());
    for (uint32_t option : OptionsDeLaMatiere(matiere, -1))
        if (StockageAllerAuRecord(T(), option)) SupprimerRelationMatiereEleve();
}

void InitialiserRelationsMatiereEleve() {
    Unite = std::make_unique<TUniteTable>(DescriptionRelationsMatiereEleve());
    Unite->Initialiser();
    InscrireUniteTable(".RME", *Unite);
    Matieres_ = VoisineParTag(".MAT");
    Eleves_ = VoisineParTag(".ELE");
    EvenementsDe(".MAT").AbonnerSuppression(kAbonneOptions, SupprimerOptionsDeLaMatiere);
}

void FinaliserRelationsMatiereEleve() {
    EvenementsEnregistrements.Desabonner(kAbonneOptions);
    Verificateur.reset();
    DesinscrireUniteTable(*Unite);
    Unite.reset();
}

} // namespace tvl
