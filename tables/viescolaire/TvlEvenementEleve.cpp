#include "tables/viescolaire/TvlEvenementEleve.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlSuivis.h"
#include "tables/viescolaire/TvlTypeEvenement.h"

namespace tvl {

namespace {

constexpr int kNumeroTableEvenementEleve = 100;
constexpr int kEmplacementCompteurEvenementEleve = 101;
constexpr uint32_t kIndexEleveTypeDate = 2, kIndexDateEleve = 3, kIndexCleEvenementEleve = 4;
constexpr const char* kAbonneEvenementsEleve = "EvenementsEleve";

std::unique_ptr<TUniteTable> UniteEvenementEleve;
TableVoisine ElevesEvenement_, TypesEvenement_, AgentsEvenement_;

TTableStockage* T_EvenementEleve() { return UniteEvenementEleve ? UniteEvenementEleve->Table() : nullptr; }
EvenementEleve& C_EvenementEleve() { return Courant<EvenementEleve>(*UniteEvenementEleve); }
uint32_t NumeroEvenementEleve() { return T_EvenementEleve() ? StockageNumeroRecordCourant(T_EvenementEleve()) : 0; }

// Offsets 0 to 25 are common to both layouts; the older one has no text.
void DecoderDebutEvenementEleve(const uint8_t* d, EvenementEleve& r) {
    r.Ident = LireU32(d);
    r.Eleve = NumeroDepuisIdentLu(ElevesEvenement_, LireU32(d + 4));
    r.Type = NumeroDepuisIdentLu(TypesEvenement_, LireU32(d + 8));
    r.Agent = NumeroDepuisIdentLu(AgentsEvenement_, LireU32(d + 12));
    r.Date = LireDouble(d + 16);
    r.Publie = d[24];
    r.Drapeau = d[25];
}

bool Decoder32EvenementEleve(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<EvenementEleve*>(m);
    DecoderDebutEvenementEleve(d, r);
    r.Texte.Affecter("");
    return true;
}

bool Decoder80EvenementEleve(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<EvenementEleve*>(m);
    DecoderDebutEvenementEleve(d, r);
    r.Texte.Lire(d + 26);
    return true;
}

void CoderEvenementEleve(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const EvenementEleve*>(m);
    std::memset(d, 0, kTailleEvenementEleve);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(ElevesEvenement_, r.Eleve), d + 4);
    EcrireU32(IdentPourDisque(TypesEvenement_, r.Type), d + 8);
    EcrireU32(IdentPourDisque(AgentsEvenement_, r.Agent), d + 12);
    EcrireDouble(r.Date, d + 16);
    d[24] = r.Publie;
    d[25] = r.Drapeau;
    r.Texte.Ecrire(d + 26);
}

void DefinirIndexEvenementEleve(TTableStockage* t) {
    const auto& b = EnregistrementCourant<EvenementEleve>(t);
    StockageDefinirIndex(t, kIndexEleveTypeDate, 3, true);
    StockageDefinirPartieCle(t, kIndexEleveTypeDate, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveTypeDate, 2, &b.Type, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveTypeDate, 3, &b.Date, 8, ComparerReelsDecroissants);
    StockageDefinirIndex(t, kIndexDateEleve, 2, false);
    StockageDefinirPartieCle(t, kIndexDateEleve, 1, &b.Date, 8, ComparerReelsDecroissants);
    StockageDefinirPartieCle(t, kIndexDateEleve, 2, &b.Eleve, 4, ComparerCardinal);
}

void InitialiserChampsEvenementEleve(void* m) {
    auto& r = *static_cast<EvenementEleve*>(m);
    r.Publie = 1;
}

// The pupil's events in index 2 order, listed first so that a callback may delete them.
std::vector<uint32_t> DeLEleveEvenement(uint32_t eleve) {
    std::vector<uint32_t> v;
    if (!T_EvenementEleve() || eleve == 0) return v;
    TPositionSauvee position(T_EvenementEleve());
    std::memset(&C_EvenementEleve(), 0, sizeof(EvenementEleve));
    C_EvenementEleve().Eleve = eleve;
    C_EvenementEleve().Date = HUGE_VAL;
    ParcourirIndex(T_EvenementEleve(), kIndexEleveTypeDate, true, false, [eleve] { return C_EvenementEleve().Eleve == eleve; },
                   [] { return true; },
                   [&v] {
                       v.push_back(NumeroEvenementEleve());
                       return false;
                   });
    return v;
}

uint32_t EleveCourantEvenement() {
    TTableStockage* e = UniteEleves().Table();
    return e ? StockageNumeroRecordCourant(e) : 0;
}

void SupprimerEvenementsDe(uint32_t eleve) {
    for (uint32_t n : DeLEleveEvenement(eleve)) SupprimerEvenementEleveNumero(n);
}

bool AgentNommeParUnEvenement(uint32_t agent) {
    if (agent == 0) return false;
    return ParcourirNumeros(T_EvenementEleve(), [agent] { return C_EvenementEleve().Agent == agent; });
}

// The text of a course exclusion's event: its time, and in a teacher's own base that teacher.
std::string TexteEvenementExclusion(double dateHeure) {
    const std::string heure = FormaterDateHeure("hh:nn", dateHeure);
    if (!ProfesseurIndividuelConnecte()) return TraduireCle("TvlEvenementCoursDe") + " " + heure;
    std::string texte = heure + " : " + TraduireCle("TvlEvenementExclusionDuCours");
    if (const auto p = LireEnregistrement<Professeur>(ProfesseurConnecte))
        texte += " " + p->Nom.Texte() + " " + p->Prenom.Texte();
    return texte;
}

} // namespace

DescriptionTable DescriptionEvenementsEleve() {
    DescriptionTable d;
    DecrireEnregistrement<EvenementEleve>(d);
    d.Tag = ".EVE";
    d.NumeroTable = kNumeroTableEvenementEleve;
    d.EmplacementCompteur = kEmplacementCompteurEvenementEleve;
    d.OctetCommande = 0x65;
    d.TailleDisque = kTailleEvenementEleve;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleEvenementEleveAvant6, Decoder32EvenementEleve},
                      {{6, 0, 0, 0}, kTailleEvenementEleve, Decoder80EvenementEleve}};
    d.Coder = CoderEvenementEleve;
    d.InitialiserChamps = InitialiserChampsEvenementEleve;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexEvenementEleve;
    d.IndexCleFichier = kIndexCleEvenementEleve;
    d.IndexNom = kIndexEleveTypeDate;
    return d;
}

TVL_DEFINIR_UNITE(EvenementEleve, EvenementsEleve, EvenementEleveCourant, *UniteEvenementEleve)

uint32_t EvenementsEleveNombre() { return T_EvenementEleve() ? UniteEvenementEleve->Compter() : 0; }

void EvenementEleveInitialiser(EvenementEleve& r) {
    std::memset(&r, 0, sizeof r);
    r.Date = std::floor(AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant());
    r.Publie = 1;
}

bool CreerEvenementEleve(uint32_t eleve, uint32_t type, uint8_t publie, const std::string& texte, uint32_t agent, double date) {
    if (!T_EvenementEleve() || !ElevesEvenement_.Existe(eleve) || !TypesEvenement_.Existe(type)) return false;
    EvenementEleve r;
    EvenementEleveInitialiser(r);
    r.Eleve = eleve;
    r.Type = type;
    r.Agent = agent;
    r.Date = date;
    r.Publie = publie;
    r.Texte.Affecter(texte.substr(0, 50));
    if (!UniteEvenementEleve->Creer(&r, CM_CREER_EVENEMENTELEVE)) return false;
    // Every event is followed up: its first follow-up is the empty one.
    const uint32_t n = NumeroEvenementEleve();
    CreerSuiviEvenement();
    StockageAllerAuRecord(T_EvenementEleve(), n);
    return true;
}

bool CreerEvenementExclusion(uint32_t eleve, int32_t place) {
    const uint32_t type = TypeEvenementExclusion();
    if (type == 0) return false;
    const double dateHeure = ConvertirPlaceEnDateHeure(uint32_t(place), false);
    return CreerEvenementEleve(eleve, type, 1, TexteEvenementExclusion(dateHeure), 0, dateHeure);
}

bool ModifierEvenementEleve(const EvenementEleve& image) {
    if (!T_EvenementEleve() || NumeroEvenementEleve() == 0) return false;
    EvenementEleve r = image;
    r.CleFichier = C_EvenementEleve().CleFichier;
    r.Ident = C_EvenementEleve().Ident;
    return UniteEvenementEleve->Modifier(&r, CM_MODIFIER_EVENEMENTELEVE);
}

void SupprimerEvenementEleve() {
    const uint32_t numero = NumeroEvenementEleve();
    if (numero == 0) return;
    UniteEvenementEleve->Supprimer(CM_SUPPRIMER_EVENEMENTELEVE, [numero] { UniteEvenementEleve->AnnoncerAvantSuppression(numero); });
}

bool SupprimerEvenementEleveNumero(uint32_t numero) {
    if (!T_EvenementEleve() || numero == 0) return false;
    TPositionSauvee position(T_EvenementEleve());
    if (!StockageAllerAuRecord(T_EvenementEleve(), numero)) return false;
    SupprimerEvenementEleve();
    return true;
}

void SupprimerEvenementsEleve() { SupprimerEvenementsDe(EleveCourantEvenement()); }

bool SupprimerEvenementExclusion(uint32_t eleve, int32_t place) {
    if (!T_EvenementEleve()) return false;
    const uint32_t type = TypeEvenementExclusion();
    if (type == 0) return false;
    uint32_t trouve = 0;
    {
        TPositionSauvee position(T_EvenementEleve());
        std::memset(&C_EvenementEleve(), 0, sizeof(EvenementEleve));
        C_EvenementEleve().Eleve = eleve;
        C_EvenementEleve().Type = type;
        C_EvenementEleve().Date = ConvertirPlaceEnDateHeure(uint32_t(place), false);
        if (UniteEvenementEleve->Chercher(kIndexEleveTypeDate)) trouve = NumeroEvenementEleve();
    }
    return SupprimerEvenementEleveNumero(trouve);
}

bool EvenementEleveTrouverParIdent(uint32_t ident) { return T_EvenementEleve() && UniteEvenementEleve->TrouverParIdent(ident); }

bool ParcourirEvenementsEleve(RappelEvenementEleve rappel, void* donnees) {
    return ParcourirNumeros(T_EvenementEleve(), [&] { return rappel(donnees); });
}

bool EleveParcourirEvenements(RappelEvenementEleve rappel, void* donnees) {
    if (!T_EvenementEleve()) return false;
    TPositionSauvee position(T_EvenementEleve());
    for (uint32_t n : DeLEleveEvenement(EleveCourantEvenement()))
        if (StockageAllerAuRecord(T_EvenementEleve(), n) && rappel(donnees)) return true;
    return false;
}

uint32_t EleveCompterEvenementsCategorie(uint32_t categorie) {
    uint32_t n = 0;
    for (uint32_t e : DeLEleveEvenement(EleveCourantEvenement())) {
        const auto ev = LireEnregistrement<EvenementEleve>(e);
        const auto type = ev ? LireEnregistrement<TypeEvenement>(ev->Type) : std::nullopt;
        if (type && type->Categorie == categorie) ++n;
    }
    return n;
}

void InitialiserEvenementsEleve() {
    ConstruireUnite(UniteEvenementEleve, DescriptionEvenementsEleve());
    ElevesEvenement_ = VoisineParTag(".ELE");
    TypesEvenement_ = VoisineParTag(".EVT");
    AgentsEvenement_ = VoisineParTag(".AGE");
    AbonnerSuppressionEleve(kAbonneEvenementsEleve, CascadeEleve::Evenements, SupprimerEvenementsDe);
    // The staff's refusal names no table: the staff's own message says he is in use.
    EvenementsDe(".AGE").AbonnerVeto(kAbonneEvenementsEleve, [](uint32_t agent) -> std::optional<std::string> {
        if (AgentNommeParUnEvenement(agent)) return std::string();
        return std::nullopt;
    });
}

void FinaliserEvenementsEleve() {
    EvenementsEnregistrements.Desabonner(kAbonneEvenementsEleve);
    UniteEvenementEleve.reset();
}

} // namespace tvl
