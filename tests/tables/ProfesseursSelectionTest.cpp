// The teachers seen from the screens: the commands on the selection (passwords, logins, web
// passwords) with the user's answers, the extraction from classes, groups, SMS and meta-subjects,
// a class's teachers, the counts over a set and the deletion with the user's consent.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/Codage.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "recordstore/CrochetsReseau.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/services/ServicesParcours.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlService.h"
#include "tables/EssaiCours.h"
#include "tables/NotesPourDonnees.h"
#include "tables/PersonnesPourDonnees.h"

using namespace tvl;

namespace {

class SelectionProfesseurs : public ::testing::Test {
protected:
    essai::GardeCrochet<PersonnesPourDonnees> ecrans_{PersonnesDonnees};
    essai::GardeCrochet<NotesPourDonnees> notes_{NotesDonnees};
    essai::GardeCrochet<ControlesPourDonnees> controles_{ControlesDonnees};
    essai::GardeCrochet<TablesPourProfesseurs> suivantes_{TablesProfesseurs};
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        CivilitesCreerParDefaut();
        CreerAutorisationsProfParDefaut();
        ProfesseursCreerParDefaut();
        PersonnesDonnees.SelectionProfesseurs = [this] { return selection_; };
        PersonnesDonnees.ActualiserListeProfesseurs = [this] { ++actualisations_; };
        NotesDonnees.SaisirTexte = [this](int genre, int longueur) {
            genres_.push_back(genre);
            EXPECT_EQ(longueur, 12);
            return saisie_;
        };
        ControlesDonnees.MessageAvecBoutons = [this](const std::string& texte, uint8_t, uint8_t) {
            messages_.push_back(texte);
            return reponse_;
        };
    }
    void TearDown() override {
        essai::RendreBase();
    }
    static uint32_t Numero() { return StockageNumeroRecordCourant(UniteProfesseurs().Table()); }
    static uint32_t Creer(const std::string& nom, const std::string& prenom) {
        EXPECT_TRUE(CreerProfesseur(nom, prenom)) << nom;
        return Numero();
    }
    static void Aller(uint32_t p) { ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), p)); }
    static std::string MotDePasse(uint32_t p) {
        Aller(p);
        return TMotDePasse::Codage.Decoder(ProfesseurCourant().MotDePasse.Texte());
    }
    static std::string MotDePasseWeb(uint32_t p) {
        Aller(p);
        return ProfesseurAllerAuxInfos() ? LireMotDePasseInfosProfesseur() : "<aucun>";
    }
    static std::string Login(uint32_t p) {
        Aller(p);
        return LireLoginProfesseurCourant();
    }
    static LongSet Ensemble(const std::vector<uint32_t>& v) {
        LongSet e{};
        for (uint32_t p : v) LongSetAjouter(p, e);
        return e;
    }
    static std::vector<uint32_t> Extraits() {
        std::vector<uint32_t> v;
        ParcourirNumeros(UniteProfesseurs().Table(), [&] {
            if (Numero() != 1 && ProfesseurCourant().Extrait) v.push_back(Numero());
            return false;
        });
        return v;
    }

    std::vector<uint32_t> selection_;
    int actualisations_ = 0;
    std::vector<int> genres_;
    std::optional<std::string> saisie_;
    std::vector<std::string> messages_;
    int reponse_ = 6;
};

// Each command asks first; No changes nothing and refreshes nothing. A password the coding would
// cut (more than 12 characters) is never set: the teacher could not type it again.
TEST_F(SelectionProfesseurs, MotsDePasseDeLaSelection) {
    const uint32_t a = Creer("Arnaud", "Anne"), b = Creer("Bernard", "Paul");
    selection_ = {a, b};
    ASSERT_TRUE(ModifierMotDePasseProfesseur(a, TMotDePasse::Codage.Coder("PERSO1", "")));

    reponse_ = 7;
    InitialiserMotDePasseProfesseursSelectionnes();
    EXPECT_EQ(MotDePasse(a), "PERSO1") << "No: nothing changes";
    EXPECT_EQ(actualisations_, 0);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], TraduireCle("TvlProfesseurVoulezVousSupprimer") + " " + TraduireCle("TvlProfesseurLesMotsDePasseDes") +
                                " 2 " + TraduireCle("TvlProfesseurSelectionnes"));

    reponse_ = 6;
    selection_ = {a};
    InitialiserMotDePasseProfesseursSelectionnes();
    EXPECT_EQ(MotDePasse(a), MotDePasseParDefaut());
    EXPECT_EQ(actualisations_, 1);
    EXPECT_EQ(messages_.back(), TraduireCle("TvlProfesseurVoulezVousSupprimer") + " " + TraduireCle("TvlProfesseurMDPProfSelectionne"));

    struct Cas {
        std::optional<std::string> Saisie;
        std::string Attendu;
        int Actualisations; // added by the command
        size_t Questions;   // added by the command
    };
    const Cas kCas[] = {
        {std::nullopt, MotDePasseParDefaut(), 1, 0},    // abandoned: the list is refreshed all the same
        {"NOUVEAU", "NOUVEAU", 1, 1},                    // validated and confirmed
        {"ABCDEFGHIJKLM", "NOUVEAU", 1, 0},              // 13 characters: refused as abandoned
        {"ABCDEFGHIJKL", "ABCDEFGHIJKL", 1, 1},          // 12: kept whole
    };
    selection_ = {a, b};
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.Saisie.value_or("<abandon>"));
        saisie_ = c.Saisie;
        const int avant = actualisations_;
        const size_t questions = messages_.size();
        ModifierMotDePasseProfesseursSelectionnes();
        EXPECT_EQ(MotDePasse(a), c.Attendu);
        EXPECT_EQ(MotDePasse(b), c.Attendu);
        EXPECT_EQ(actualisations_ - avant, c.Actualisations);
        EXPECT_EQ(messages_.size() - questions, c.Questions);
    }
    EXPECT_EQ(genres_, std::vector<int>(4, 5));

    // Each teacher draws its own random password.
    AffecterMotDePasseAleatoireProfesseursSelectionnes();
    EXPECT_EQ(MotDePasse(a).size(), 6u);
    EXPECT_NE(MotDePasse(a), MotDePasse(b));

    // The set routine itself refuses a password the coding would cut, and treats nobody.
    LongSet e = Ensemble({a, b});
    ModifierMotDePasseProfesseursDuTableau(e, "TROPLONGMOTDEPASSE");
    EXPECT_EQ(e.Nombre, 0u);
    EXPECT_EQ(MotDePasse(a).size(), 6u);
    LongSetLiberer(e);
}

// The web password: fewer than 6 characters is refused with its message; more than 12 is never
// set; a valid one goes to every teacher of the set, shown (not masked). No list is refreshed.
TEST_F(SelectionProfesseurs, MotDePasseWebDUnEnsemble) {
    const uint32_t a = Creer("Arnaud", "Anne"), b = Creer("Bernard", "Paul");
    const std::string avantA = MotDePasseWeb(a);
    LongSet e = Ensemble({a, b});
    const std::string refus =
        TraduireCle("EcnProfesseurMotDePasseDoitcontenir") + " 6 " + TraduireCle("EcnProfesseurMotDePasseCaracteres");
    struct Cas {
        std::optional<std::string> Saisie;
        int Reponse;
        std::string Attendu; // web password of a afterwards
        std::string Message; // the last message shown, "" for none
    };
    const Cas kCas[] = {
        {std::nullopt, 6, avantA, ""},
        {"ABCDE", 6, avantA, refus},
        {"ABCDEFGHIJKLM", 6, avantA, ""},
        {"WEBWEB", 7, avantA, "?"},
        {"WEBWEB", 6, "WEBWEB", "?"},
    };
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.Saisie.value_or("<abandon>") + " " + std::to_string(c.Reponse));
        messages_.clear();
        saisie_ = c.Saisie;
        reponse_ = c.Reponse;
        ModifierMotDePasseInternetProfesseursSelectionnes(e);
        EXPECT_EQ(MotDePasseWeb(a), c.Attendu);
        if (c.Message.empty()) EXPECT_TRUE(messages_.empty());
        else if (c.Message != "?") EXPECT_EQ(messages_.back(), c.Message);
        else EXPECT_EQ(messages_.size(), 1u);
    }
    EXPECT_EQ(MotDePasseWeb(b), "WEBWEB");
    Aller(b);
    EXPECT_EQ(LireMotDePasseAfficheProfesseurCourant(), "WEBWEB");
    EXPECT_EQ(actualisations_, 0);
    EXPECT_EQ(genres_.front(), 6);
    LongSetLiberer(e);
}

// Logins regenerated for a selection never collide: two teachers of one name get the name and the
// name followed by 1; a teacher whose personal data would take a login already held keeps its own
// instead of losing it.
TEST_F(SelectionProfesseurs, IdentifiantsDeLaSelectionSansCollision) {
    const uint32_t a = Creer("Martin", "Anne"), b = Creer("Martin", "Paul"), c = Creer("Petit", "Luc");
    Aller(c);
    ASSERT_TRUE(ModifierLoginProfesseur("martin2"));
    selection_ = {a, b};
    reponse_ = 7;
    ModifierLoginProfesseursSelectionnes(1);
    EXPECT_EQ(messages_.back(), TraduireCle("TvlProfesseurIdentifiantDesProfSelectionne"));
    reponse_ = 6;
    ModifierLoginProfesseursSelectionnes(1);
    EXPECT_EQ(Login(a).substr(0, 5), "MARAN");
    ModifierLoginProfesseursSelectionnes(0);
    std::vector<std::string> logins{Login(a), Login(b), Login(c)};
    EXPECT_EQ(logins[0], "MARTIN");
    EXPECT_EQ(logins[1], "MARTIN1");
    EXPECT_EQ(logins[2], "MARTIN2") << "untouched";

    // Another teacher's login, in another case, is refused: b keeps the one it had.
    Aller(b);
    EXPECT_FALSE(ModifierLoginProfesseur("martin"));
    EXPECT_EQ(Login(b), "MARTIN1");
    // Nor is a login longer than the coding keeps: cut, it could never be typed.
    Aller(b);
    EXPECT_FALSE(ModifierLoginProfesseur(std::string(33, 'L')));
    EXPECT_EQ(Login(b), "MARTIN1");
    Aller(b);
    EXPECT_TRUE(ModifierLoginProfesseur(" " + std::string(32, 'l') + " "));
    EXPECT_EQ(Login(b), std::string(32, 'L'));
    ASSERT_TRUE(ModifierLoginProfesseur("martin1"));

    // ENT identifiers: one question, each teacher a new identifier of 16 characters.
    selection_ = {a};
    Aller(a);
    const std::string ent = LireIdentifiantENTProfesseurCourant();
    ModifierLoginENTProfesseursSelectionnes();
    EXPECT_EQ(messages_.back(), TraduireCle("TvlProfesseurIdentifiantENTDuProfSelectionne"));
    Aller(a);
    EXPECT_EQ(LireIdentifiantENTProfesseurCourant().size(), 16u);
    EXPECT_NE(LireIdentifiantENTProfesseurCourant(), ent);
    EXPECT_EQ(actualisations_, 3);
}

// A class's teachers: its services' (groups included) and its courses'; the extraction from classes
// takes the head teachers too, from groups the groups' services only.
TEST_F(SelectionProfesseurs, ProfesseursDesClassesEtDesGroupes) {
    const uint32_t pp = Creer("Dumas", "Eve"), fr = Creer("Faure", "Leo"), lat = Creer("Lenoir", "Ines"), cours = Creer("Colin", "Max"),
                   autre = Creer("Roux", "Ana");
    ASSERT_TRUE(CreerClasse("3A"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ModifierProfsPrincipauxClasse(pp, 0);
    ASSERT_TRUE(CreerMatiere("Fran\xE7" "ais", "FRANC", 0, 0, false));
    const uint32_t francais = StockageNumeroRecordCourant(UniteMatieres().Table());
    ASSERT_TRUE(CreerMatiere("Latin", "LATIN", 0, 0, false));
    const uint32_t latin = StockageNumeroRecordCourant(UniteMatieres().Table());
    ASSERT_TRUE(GroupesCreer("Latinistes"));
    const uint32_t groupe = StockageNumeroRecordCourant(UniteGroupes().Table());
    for (auto [matiere, c, g, p] : {std::tuple{francais, classe, 0u, fr}, std::tuple{latin, 0u, groupe, lat}}) {
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Classe = c;
        s.Groupe = g;
        s.Professeur = p;
        ASSERT_TRUE(ServicesCreer(s, nullptr, false));
    }
    essai::CoursDeClasse(classe, {cours});

    LongSet e = Ensemble({autre});
    ClasseCollecterProfesseurs(classe, e);
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= e.Nombre; ++i) v.push_back(e[i]);
    EXPECT_EQ(v, (std::vector<uint32_t>{fr, cours})) << "emptied first; the head teacher is no teacher of the class";
    LongSetLiberer(e);

    e = Ensemble({classe});
    PersonnesDonnees.ListeDesClasses = [] { return true; };
    ExtraireProfesseursDesClassesOuGroupes(e);
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{pp, fr}));
    LongSetLiberer(e);
    e = Ensemble({groupe});
    PersonnesDonnees.ListeDesClasses = [] { return false; };
    ExtraireProfesseursDesClassesOuGroupes(e);
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{lat}));
    LongSetLiberer(e);

    // By meta-subject: the teachers with a main service of a subject of one of them.
    ASSERT_TRUE(StockageAllerAuRecord(UniteMatieres().Table(), latin));
    e = Ensemble({MatiereCourante().MetaMatiere});
    ASSERT_NE(e[1], 0u);
    int reconstruite = 0;
    PersonnesDonnees.ReconstruireListeProfesseurs = [&] { ++reconstruite; };
    ExtraireProfesseursDesMetaMatieres(e);
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{lat}));
    EXPECT_EQ(reconstruite, 1);
    LongSetLiberer(e);

    // The selection: only it, then without one of it.
    selection_ = {autre, cours};
    ExtraireSeulementSelection();
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{cours, autre}));
    selection_ = {cours};
    RetirerSelectionExtraction();
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{autre}));
    // An archived teacher is never extracted.
    Aller(autre);
    ASSERT_TRUE(ArchiverProfesseur());
    selection_ = {autre};
    ExtraireSelectionProfesseurs(true);
    EXPECT_TRUE(Extraits().empty());
}

// A pupil's head teacher is the one of the class he is last in over the school year: a class left
// in the year still counts until another takes over, a class after the year never does.
TEST_F(SelectionProfesseurs, ProfesseurPrincipalDUnEleve) {
    constexpr double P = 45900;
    CalendrierBase cal = LireCalendrier();
    cal.PremierJour = P;
    cal.DernierJour = P + 364;
    EcrireCalendrier(cal);
    const uint32_t dumas = Creer("Dumas", "Eve"), faure = Creer("Faure", "Leo");
    std::vector<uint32_t> classes;
    for (auto [nom, pp] : {std::pair{"6A", dumas}, std::pair{"6B", faure}}) {
        ASSERT_TRUE(CreerClasse(nom));
        ModifierProfsPrincipauxClasse(pp, 0);
        classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
    }
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("DURAND");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    EXPECT_FALSE(ProfesseurEstProfPrincipalDeLEleveParHandle(dumas, eleve)) << "in no class";

    ASSERT_TRUE(CreerRelationClasseEleve(classes[0], eleve, P, P + 99));
    EXPECT_TRUE(ProfesseurEstProfPrincipalDeLEleveParHandle(dumas, eleve));
    EXPECT_FALSE(ProfesseurEstProfPrincipalDeLEleveParHandle(faure, eleve));
    EXPECT_FALSE(ProfesseurEstProfPrincipalDeLEleveParHandle(0, eleve));
    ASSERT_TRUE(CreerRelationClasseEleve(classes[1], eleve, P + 100, P + 364));
    EXPECT_TRUE(ProfesseurEstProfPrincipalDeLEleveParHandle(faure, eleve));
    EXPECT_FALSE(ProfesseurEstProfPrincipalDeLEleveParHandle(dumas, eleve));
    // the current pupil, his cursor kept
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    EXPECT_TRUE(ProfesseurEstProfPrincipalDeLEleve(faure));
    EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), eleve);

    // A profile that lets teachers change the others' appraisals: for the pupil, only his head
    // teacher may.
    uint8_t horsLigne[13] = {}, enseignant[56] = {}, web[56] = {};
    enseignant[45] = 1;
    ASSERT_TRUE(CreerAutorisationProfesseur("Appr\xE9" "ciations", horsLigne, enseignant, web));
    const uint32_t profil = StockageNumeroRecordCourant(UniteAutorisationsProf().Table());
    for (uint32_t p : {dumas, faure}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), p));
        ASSERT_TRUE(ModifierAutorisationProfesseur(profil));
    }
    const uint32_t ident = EleveCourant().Ident;
    EXPECT_EQ(AutorisationProfModifierAppreciationsEleve(faure, ident), 1);
    EXPECT_EQ(AutorisationProfModifierAppreciationsEleve(dumas, ident), 0);
}

// SMS: valid means exactly 10 digits reading as a non-zero number; a teacher that does not accept
// SMS, or accepts them without a number, counts as without SMS.
TEST_F(SelectionProfesseurs, ComptesSMSEtCourriels) {
    struct Cas {
        const char* Nom;
        bool Accepte;
        const char* Portable;
        const char* Email;
        bool Valide, Sans, Invalide;
    };
    const Cas kCas[] = {
        {"Adam", true, "0612345678", "a@b.fr", true, false, false},
        {"Blanc", true, "", "", false, true, true},
        {"Caron", true, "061234567", "  ", false, false, true},
        {"Dupuis", true, "0000000000", "", false, false, true},
        {"Etienne", true, "06123456AB", "", false, false, true},
        {"Fabre", false, "0612345678", "c@d.fr", false, true, false},
    };
    LongSet tous{};
    for (const Cas& c : kCas) {
        const uint32_t p = Creer(c.Nom, "X");
        ASSERT_TRUE(ModifierAccepteSMSProfesseur(c.Accepte));
        ASSERT_TRUE(ModifierTelPortableProfesseur(c.Portable));
        ASSERT_TRUE(ModifierEmailProfesseur(c.Email, 1));
        LongSet un = Ensemble({p});
        EXPECT_EQ(ProfesseursCompterSMSValides(un), c.Valide ? 1u : 0u) << c.Nom;
        EXPECT_EQ(ProfesseursCompterSansSMS(un), c.Sans ? 1u : 0u) << c.Nom;
        EXPECT_EQ(ProfesseursCompterSMSInvalides(un), c.Invalide ? 1u : 0u) << c.Nom;
        LongSetLiberer(un);
        LongSetAjouter(p, tous);
    }
    EXPECT_EQ(ProfesseursCompterAvecEmail(tous), 2u) << "a blank address is none";
    EXPECT_TRUE(ProfesseursOntEmail(tous));
    EXPECT_FALSE(ProfesseursOntTousEmail(tous, 1));
    ExtraireProfesseursSMSInvalides(tous);
    std::vector<std::string> noms;
    for (uint32_t p : Extraits()) noms.push_back(FormaterNomProfesseur(p, false, 0));
    EXPECT_EQ(noms, (std::vector<std::string>{"Blanc", "Caron", "Dupuis", "Etienne"}));
    LongSetLiberer(tous);
}

// The readers of a teacher given keep the teachers cursor; the list of names keeps the array's order.
TEST_F(SelectionProfesseurs, LecteursEtListeDeNoms) {
    const uint32_t a = Creer("Arnaud", "Anne"), b = Creer("Bernard", "");
    Aller(a);
    ASSERT_TRUE(ModifierEmailProfesseur("anne@ecole.fr", 2));
    ASSERT_TRUE(ModifierTelPortableProfesseur("0611223344"));
    ASSERT_TRUE(ModifierAccepteSMSProfesseur(true));
    Aller(b);
    EXPECT_EQ(LireEmailProfesseur(a, 2), "anne@ecole.fr");
    EXPECT_EQ(LireTelPortableProfesseur(a), "0611223344");
    EXPECT_TRUE(ProfesseurAccepteSMSParHandle(a));
    EXPECT_TRUE(ProfesseurDestinataireEmail(a, 2)) << "a first address receives the mails";
    EXPECT_TRUE(ModifierExpediteurAutoriseDuProfesseur(a, 1, 2, true));
    EXPECT_TRUE(ProfesseurCorrespondanceParents(a, 2));
    EXPECT_FALSE(ProfesseurAccepteSMS()) << "b, still current";
    EXPECT_EQ(Numero(), b);
    EXPECT_EQ(FormaterListeProfesseurs(nullptr, false, true, ", "), "");
    TTableauIndices liste;
    liste.AjouterEnFin(b);
    liste.AjouterEnFin(a);
    EXPECT_EQ(FormaterListeProfesseurs(&liste, false, true, ", "), "Bernard , Arnaud Anne");
}

// Deleting a selection: teachers with services are kept and stay selected; all kept is only told;
// the question names how many are kept.
TEST_F(SelectionProfesseurs, SuppressionAvecControle) {
    const uint32_t occupe = Creer("Garnier", "A"), libre = Creer("Hubert", "B"), libre2 = Creer("Jacob", "C");
    ASSERT_TRUE(CreerClasse("4B"));
    const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerMatiere("Maths", "MATHS", 0, 0, false));
    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
    s.Classe = classe;
    s.Professeur = occupe;
    ASSERT_TRUE(ServicesCreer(s, nullptr, false));

    LongSet e = Ensemble({occupe});
    EXPECT_FALSE(SupprimerProfesseursAvecControle(e));
    EXPECT_EQ(messages_.back(), TraduireCle("TvlProfesseurPasSupprimeCarUtilise"));
    EXPECT_TRUE(ProfesseurExiste(occupe));

    reponse_ = 7;
    LongSetAjouter(libre, e);
    EXPECT_FALSE(SupprimerProfesseursAvecControle(e));
    EXPECT_EQ(messages_.back(), "1 " + TraduireCle("TvlProfesseurProfesseur") + " " + TraduireCle("TvlProfesseurNeSeraPasSupprime") +
                                    "\r\n" + TraduireCle("TvlProfesseurVoulezVousSupprimerReste"));
    EXPECT_TRUE(ProfesseurExiste(libre)) << "No";
    EXPECT_EQ(e.Nombre, 2u);

    reponse_ = 6;
    EXPECT_TRUE(SupprimerProfesseursAvecControle(e));
    EXPECT_FALSE(ProfesseurExiste(libre));
    ASSERT_EQ(e.Nombre, 1u);
    EXPECT_EQ(e[1], occupe);
    LongSetLiberer(e);

    e = Ensemble({libre2});
    EXPECT_TRUE(SupprimerProfesseursAvecControle(e));
    EXPECT_EQ(messages_.back(), TraduireCle("TvlProfesseurConfirmerSuppressionSelection"));
    EXPECT_FALSE(ProfesseurExiste(libre2));
    LongSetLiberer(e);

    // A teacher of a course without a service is kept as one with services, and told so, not
    // asked about and then kept without a word.
    const uint32_t deCours = Creer("Klein", "D");
    essai::CoursDeClasse(classe, {deCours});
    messages_.clear();
    e = Ensemble({deCours});
    EXPECT_FALSE(SupprimerProfesseursAvecControle(e));
    EXPECT_EQ(messages_, std::vector<std::string>{TraduireCle("TvlProfesseurPasSupprimeCarUtilise")});
    EXPECT_NE(TraduireCle("TvlProfesseurPasSupprimeCarUtilise").find("cours"), std::string::npos);
    EXPECT_TRUE(ProfesseurExiste(deCours));
    ASSERT_EQ(e.Nombre, 1u);
    EXPECT_EQ(e[1], deCours);
    LongSetLiberer(e);
}

} // namespace
