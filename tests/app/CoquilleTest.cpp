// The shell inside one process: the contribution registry fed by a module of the tests, the open
// forms freed at idle time, the idle services, a handler that throws, the shell's state and the
// reconciled marking of a modified base.
#include <gtest/gtest.h>

#include "UtilisateursEssai.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <dirent.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Boucle.h"
#include "GardeCrochet.h"
#include "app/ApplicationTavelin.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "foundation/ApplicationVelmar.h"
#include "foundation/ServicesApplication.h"
#include "platform/vcl/Forms.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/CrochetsTables.h"

namespace tvl {
namespace {

// ---------------------------------------------------------------- the registry, fed from here

std::vector<std::string> appels;

void InitialiserModuleEssai() {
    TRegistreCoquille& r = RegistreCoquille();
    TVueCoquille vue;
    vue.Activer = [](QWidget*, int32_t a) { appels.push_back("activer " + std::to_string(a)); };
    vue.Desactiver = [] { appels.push_back("desactiver"); };
    // every tab number is taken by the program's modules: this module's view takes tab 10's place
    r.RemplacerVueOnglet(10, 0, {});
    r.AjouterVueOnglet(10, 0x00CCFF, vue);
    r.AjouterVueRessource(9, vue);
    r.AjouterCommande({"CmdEssai", "EssaiLibelle", "Edition", 2, 0, -1, 0, [](int32_t t) { appels.push_back("essai " + std::to_string(t)); }, {}});
    r.AjouterCommande({"CmdEssaiPartagee", "ToutSelectionner", "Edition", 1, 0, -1, 0, {}, {}});
    r.AjouterCommande({"CmdSansGestionnaire", "Rien", "Edition", 3, 0, -1, 0, {}, {}});
    r.AjouterBlocParametres({"Essai", 1, {}, {}, [] { appels.push_back("defauts"); }, {}});
    r.AjouterCrochet("SuppressionService", [](uint32_t n) { appels.push_back("supprime " + std::to_string(n)); });
    r.AjouterTest("ServiceEstUtilise", [](uint32_t n) { return n == 7; });
    r.ReserverCrochet("LancerImpressionEcranCourant", "essai");
}

constexpr Module kModuleEssai[] = {{"EssaiCoquille", InitialiserModuleEssai, nullptr}};

// A block named to follow another is written right after it, whichever registers first.
TEST(RegistreCoquille, UnBlocSuitCeluiQuIlNomme) {
    const auto bloc = [](const char* cle, const char* apres = "") {
        TBlocParametres b;
        b.Cle = cle;
        b.Apres = apres;
        return b;
    };
    struct Cas {
        const char* nom;
        std::vector<TBlocParametres> blocs;
        std::vector<std::string> ordre;
    } cas[] = {
        {"named one first", {bloc("A"), bloc("B"), bloc("C"), bloc("Suit", "A")}, {"A", "Suit", "B", "C"}},
        {"follower first", {bloc("Suit", "B"), bloc("A"), bloc("B"), bloc("C")}, {"A", "B", "Suit", "C"}},
        {"named one absent", {bloc("A"), bloc("Suit", "Z"), bloc("B")}, {"A", "Suit", "B"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TRegistreCoquille r;
        for (const TBlocParametres& b : c.blocs) EXPECT_TRUE(r.AjouterBlocParametres(b));
        std::vector<std::string> ordre;
        for (const TBlocParametres& b : r.BlocsParametres()) ordre.push_back(b.Cle);
        EXPECT_EQ(ordre, c.ordre);
    }
}

TEST(RegistreCoquille, UnModuleDesTestsSEnregistreDepuisSonDemarrage) {
    // the registry as the modules filled it comes back for the tests after this one
    essai::GardeCrochet<TRegistreCoquille> garde(RegistreCoquille());
    appels.clear();
    SequenceModules s;
    s.Initialiser({kModuleEssai});
    TRegistreCoquille& r = RegistreCoquille();

    EXPECT_TRUE(r.OngletEnregistre(10));
    EXPECT_EQ(r.CouleurOnglet(10), 0x00CCFFu);
    r.VueOnglet(10).Activer(nullptr, 3);
    // every other number is taken by the program's modules: out of range gives the neutral view
    EXPECT_TRUE(r.OngletEnregistre(9));
    EXPECT_EQ(&r.VueOnglet(13), &VueNeutre());
    EXPECT_EQ(&r.VueRessource(12), &VueNeutre());
    EXPECT_TRUE(r.VueRessourceEnregistree(9));
    // a number taken, tab 0 and numbers out of range are refused
    EXPECT_FALSE(r.AjouterVueOnglet(10, 0, {}));
    EXPECT_FALSE(r.AjouterVueOnglet(0, 0, {}));
    EXPECT_FALSE(r.AjouterVueOnglet(13, 0, {}));
    EXPECT_FALSE(r.AjouterVueRessource(10, {}));

    // commands: a duplicate id is refused; a command with neither handler nor responder is hidden
    EXPECT_FALSE(r.AjouterCommande({"CmdEssai", "", "", 0, 0, -1, 0, {}, {}}));
    EXPECT_TRUE(r.Visible("CmdEssai"));
    EXPECT_FALSE(r.Visible("CmdSansGestionnaire"));
    EXPECT_FALSE(r.Executer("CmdSansGestionnaire"));
    EXPECT_TRUE(r.Executer("CmdEssai", 5));
    const auto menu = r.CommandesDuMenu("Edition");
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[0]->Id, "CmdEssaiPartagee");
    EXPECT_EQ(menu[2]->Id, "CmdSansGestionnaire");

    // a shared command runs the first responder concerned, in registration order
    bool listeA = false, listeB = true;
    r.AjouterRepondeur("CmdEssaiPartagee", {"A", [&] { return listeA; }, [](int32_t) { appels.push_back("A"); }});
    r.AjouterRepondeur("CmdEssaiPartagee", {"B", [&] { return listeB; }, [](int32_t) { appels.push_back("B"); }});
    r.AjouterRepondeur("CmdEssaiPartagee", {"C", {}, [](int32_t) { appels.push_back("C"); }});
    EXPECT_TRUE(r.Executer("CmdEssaiPartagee"));
    listeA = true;
    EXPECT_TRUE(r.Executer("CmdEssaiPartagee"));
    listeA = listeB = false;
    EXPECT_TRUE(r.Executer("CmdEssaiPartagee"));

    // settings blocks: one per key
    EXPECT_FALSE(r.AjouterBlocParametres({"Essai", 2, {}, {}, {}, {}}));
    // The folders' own blocks are there too: this test's block is found by its key.
    const auto essai = std::find_if(r.BlocsParametres().begin(), r.BlocsParametres().end(),
                                    [](const TBlocParametres& b) { return b.Cle == "Essai"; });
    ASSERT_NE(essai, r.BlocsParametres().end());
    EXPECT_EQ(std::count_if(r.BlocsParametres().begin(), r.BlocsParametres().end(),
                            [](const TBlocParametres& b) { return b.Cle == "Essai"; }), 1);
    essai->ParDefaut();

    // lists of hooks and tests
    r.AppelerCrochets("SuppressionService", 9);
    r.AppelerCrochets("SuppressionNiveau", 9);
    EXPECT_TRUE(r.UnTestVrai("ServiceEstUtilise", 7));
    EXPECT_FALSE(r.UnTestVrai("ServiceEstUtilise", 8));
    EXPECT_FALSE(r.UnTestVrai("NiveauEstUtilise", 7));

    // a hook of the shell has one owner
    EXPECT_TRUE(r.ReserverCrochet("LancerImpressionEcranCourant", "essai"));
    EXPECT_FALSE(r.ReserverCrochet("LancerImpressionEcranCourant", "autre"));
    EXPECT_EQ(r.ProprietaireCrochet("LancerImpressionEcranCourant"), "essai");

    EXPECT_EQ(appels, (std::vector<std::string>{"activer 3", "essai 5", "B", "A", "C", "defauts", "supprime 9"}));
    s.Finaliser();
    r.Vider();
    EXPECT_FALSE(r.OngletEnregistre(10));
}

TEST(RegistreCoquille, UneSousVueRemplaceeRendCelleQuElleTenaitEtUnOngletGardeSaCouleur) {
    essai::GardeCrochet<TRegistreCoquille> garde(RegistreCoquille());
    TRegistreCoquille& r = RegistreCoquille();
    std::vector<std::string> journal;
    const auto vue = [&journal](const std::string& nom) {
        TVueCoquille v;
        v.Activer = [&journal, nom](QWidget*, int32_t) { journal.push_back("activer " + nom); };
        v.Desactiver = [&journal, nom] { journal.push_back("desactiver " + nom); };
        return v;
    };
    const int n = kNombreVuesRessources - 1;
    r.RemplacerVueRessource(n, {});
    ASSERT_TRUE(r.AjouterVueRessource(n, vue("liste")));
    // the shell closes its sub-views itself: the one taken out is given back unclosed
    TVueCoquille rendue = r.RemplacerVueRessource(n, vue("espion"));
    EXPECT_TRUE(journal.empty());
    r.VueRessource(n).Activer(nullptr, 0);
    ASSERT_TRUE(rendue.Activer);
    rendue.Activer(nullptr, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"activer espion", "activer liste"}));
    // a view without Activer frees the number, which registers anew
    r.RemplacerVueRessource(n, {});
    EXPECT_FALSE(r.VueRessourceEnregistree(n));
    EXPECT_EQ(&r.VueRessource(n), &VueNeutre());
    EXPECT_TRUE(r.AjouterVueRessource(n, std::move(rendue)));
    for (const int hors : {0, -1, kNombreVuesRessources}) {
        EXPECT_FALSE(r.RemplacerVueRessource(hors, vue("hors")).Activer) << hors;
        EXPECT_FALSE(r.VueRessourceEnregistree(hors)) << hors;
    }

    // a tab's colour is the one given at registration, whatever its entry carried; 0 when free
    // (every number may be taken by the program's modules: the last one is then freed)
    if (r.OngletEnregistre(kNombreOnglets - 1)) r.RemplacerVueOnglet(kNombreOnglets - 1, 0, {});
    int libre = 0;
    for (int o = kNombreOnglets - 1; o > 0 && !libre; --o)
        if (!r.OngletEnregistre(o)) libre = o;
    ASSERT_NE(libre, 0);
    TVueCoquille onglet = vue("onglet");
    onglet.Couleur = 0x00112233;
    EXPECT_EQ(r.CouleurOnglet(libre), 0u);
    ASSERT_TRUE(r.AjouterVueOnglet(libre, 0x00445566, std::move(onglet)));
    EXPECT_EQ(r.CouleurOnglet(libre), 0x00445566u);
}

// ---------------------------------------------------------------- open forms

struct Fiche : QWidget {
    using QWidget::QWidget;
};

// Each case: what happens to a form between its registration and the next idle time.
TEST(FichesOuvertes, InscriptionEtLiberationALaProchaineOisivete) {
    ASSERT_EQ(NombreFichesOuvertes(), 0u);
    EXPECT_FALSE(InscrireFicheOuverte(static_cast<QWidget*>(nullptr), nullptr));
    EXPECT_FALSE(DesinscrireFicheOuverte(nullptr));

    // registered once only; freed at the next idle time, its variable cleared
    Fiche* a = new Fiche;
    QPointer<Fiche> suiviA(a);
    EXPECT_TRUE(InscrireFicheOuverte(a, &a));
    EXPECT_FALSE(InscrireFicheOuverte(a, &a));
    // taken back: the caller frees it; a second time it is no longer there
    Fiche* b = new Fiche;
    EXPECT_TRUE(InscrireFicheOuverte(b, &b));
    EXPECT_TRUE(DesinscrireFicheOuverte(b));
    EXPECT_FALSE(DesinscrireFicheOuverte(b));
    delete b;
    // freed by its owner first: it leaves the registry and is never freed again
    Fiche* c = new Fiche;
    EXPECT_TRUE(InscrireFicheOuverte(c, &c));
    delete c;
    // its variable given a new form meanwhile: the old one goes, the variable keeps the new one
    Fiche* d = new Fiche;
    QPointer<Fiche> suiviD(d);
    EXPECT_TRUE(InscrireFicheOuverte(d, &d));
    Fiche* nouvelle = new Fiche;
    d = nouvelle;
    // a parent and its child both registered: each freed once
    Fiche* parent = new Fiche;
    Fiche* enfant = new Fiche(parent);
    QPointer<Fiche> suiviEnfant(enfant);
    EXPECT_TRUE(InscrireFicheOuverte(parent, &parent));
    EXPECT_TRUE(InscrireFicheOuverte(enfant, &enfant));
    // a modal form registered without a variable
    QPointer<Fiche> modale(new Fiche);
    EXPECT_TRUE(InscrireFicheOuverte(modale.data(), nullptr));
    EXPECT_EQ(NombreFichesOuvertes(), 5u);

    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(NombreFichesOuvertes(), 0u);
    EXPECT_TRUE(suiviA.isNull());
    EXPECT_EQ(a, nullptr);
    EXPECT_TRUE(suiviD.isNull());
    EXPECT_EQ(d, nouvelle);
    EXPECT_EQ(parent, nullptr);
    EXPECT_TRUE(suiviEnfant.isNull());
    EXPECT_TRUE(modale.isNull());
    delete nouvelle;
}

// ---------------------------------------------------------------- idle services

class TServiceCompteur : public TServiceVelmar {
public:
    TServiceCompteur() : TServiceVelmar("Compteur", 1) {}
    ~TServiceCompteur() override { Terminer(); }
    TObjet* Traiter() override {
        ++passages;
        return nullptr;
    }
    int passages = 0;
};

struct Releve : QObject {
    std::vector<int>* vus;
    const int* passages;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        vus->push_back(*passages);
        return true;
    }
};

// The services run when the queue is empty, never between two messages waiting in it.
TEST(BoucleCoquille, LesServicesTournentQuandLaFileEstVide) {
    TServiceCompteur compteur;
    ASSERT_TRUE(TServicesApplication::EnregistrerService(&compteur));
    // taken out whatever the checks say: a service left registered would outlive its object
    struct Retrait {
        TServiceCompteur* service;
        ~Retrait() { TServicesApplication::RetirerService(service); }
    } retrait{&compteur};
    essai_coquille::TournerJusquAOisivete();
    const int avant = compteur.passages;
    EXPECT_GE(avant, 1);
    std::vector<int> vus;
    Releve releve;
    releve.vus = &vus;
    releve.passages = &compteur.passages;
    for (int i = 0; i < 20; ++i) QCoreApplication::postEvent(&releve, new QEvent(QEvent::User));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(vus.size(), 20u);
    for (int v : vus) EXPECT_EQ(v, avant);
    EXPECT_GT(compteur.passages, avant);
}

// A handler that throws: a French message, and the loop goes on to the next one.
TEST(BoucleCoquille, UnGestionnaireQuiLeveDonneUnMessageEtLaBoucleContinue) {
    std::vector<std::string> messages;
    essai::GardeCrochet<TProcAfficherMessage> garde(ProcAfficherMessage);
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(texte);
        return int(vcl::mrOk);
    };
    int tours = 0;
    vcl::TTimer minuterie;
    minuterie.SetInterval(1);
    minuterie.OnTimer = [&](auto*) {
        if (++tours == 1) throw std::runtime_error("panne du gestionnaire");
        minuterie.SetEnabled(false);
    };
    const QDeadlineTimer limite(5000);
    while (tours < 2 && !limite.hasExpired()) vcl::Application().HandleMessage();
    ASSERT_EQ(tours, 2) << "the loop stopped after the handler threw";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Une erreur inattendue s'est produite ; l'op\xE9ration est abandonn\xE9" "e.\npanne du gestionnaire");
}

// ---------------------------------------------------------------- state

TEST(EtatCoquille, ModeEnseignantSelonLeProfesseurConnecte) {
    essai::GardeCrochet<uint32_t> garde(ProfesseurConnecte);
    struct Cas {
        uint32_t professeur;
        bool enseignant, individuel;
    };
    for (const Cas& c : {Cas{0, false, false}, Cas{1, true, false}, Cas{2, true, true}, Cas{57, true, true}}) {
        // seam: the accessors under test read the teacher's number alone, whoever set it
        ProfesseurConnecte = c.professeur;
        EXPECT_EQ(ModeEnseignant(), c.enseignant) << c.professeur;
        EXPECT_EQ(ProfesseurIndividuelConnecte(), c.individuel) << c.professeur;
    }
}

TEST(EtatCoquille, SuperviseurConnecteSousSesDeuxFormes) {
    essai::GardeCrochet<std::string> garde(CodeUtilisateurCourant);
    const std::pair<const char*, bool> cas[] = {{"SPR", true}, {"spr", true}, {"ENS", false}, {"", false}};
    for (const auto& [code, attendu] : cas) {
        CodeUtilisateurCourant = code;
        EXPECT_EQ(CoquilleDonnees.EstSuperviseurConnecte(), attendu) << code;
    }
    // the remembered form asks once, then answers from the caller's variable
    std::optional<bool> retenu;
    CodeUtilisateurCourant = "SPR";
    EXPECT_TRUE(CoquilleDonnees.EstSuperviseurConnecte(retenu));
    ASSERT_TRUE(retenu.has_value());
    CodeUtilisateurCourant = "ENS";
    EXPECT_TRUE(CoquilleDonnees.EstSuperviseurConnecte(retenu));
    retenu.reset();
    EXPECT_FALSE(CoquilleDonnees.EstSuperviseurConnecte(retenu));
}

TEST(EtatCoquille, ModeAccesChoisiAuDemarrage) {
    essai::GardeCrochet<AdministrationPourEcrans> garde(AdministrationEcrans);
    EXPECT_EQ(ChoisirModeAcces({}), kAccesModification);
    EXPECT_EQ(ChoisirModeAcces({"/home/ecole/College.TVL"}), kAccesModification);
    EXPECT_EQ(ChoisirModeAcces({"/consultation"}), kAccesConsultation);
    EXPECT_EQ(ChoisirModeAcces({"/home/ecole/College.TVL", "/CONSULTATION"}), kAccesConsultation);
    // the user logged in: one of a consultation group opens read-only, one of the office not
    ::essai::ConnexionEssai connexion;
    ASSERT_TRUE(connexion.Connecter(::essai::kConsultation));
    EXPECT_EQ(ChoisirModeAcces({"/home/ecole/College.TVL"}), kAccesConsultation);
    ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
    EXPECT_EQ(ChoisirModeAcces({"/home/ecole/College.TVL"}), kAccesModification);
}

// The question about unsaved changes comes exactly when a change is in memory only.
TEST(EtatCoquille, MarquerBaseModifieeSeulementCeQuiNEstPasSurLeDisque) {
    struct Cas {
        uint8_t mode;
        bool reseauInactif, fichiersParTable, consultationForcee;
        bool modifiee;
    };
    const Cas cas[] = {
        {kAccesModification, false, true, false, false}, // the journal wrote it to its table file
        {kAccesModification, true, true, false, true},    // a base not on disk yet (new, unnamed)
        {kAccesModification, false, false, false, true},  // loading or converting: memory only
        {kAccesModification, false, true, true, true},    // the journal stopped writing
        {kAccesConsultation, true, false, false, false},  // consultation marks nothing
        {kAccesConsultation, false, true, false, false},
    };
    essai::GardeCrochet<bool> reseau(ReseauInactif), fichiers(ModeFichiersParTable), forcee(ConsultationForcee);
    // the access mode from the user logged in: the secretary modifies, LEC consults
    ::essai::ConnexionEssai connexion;
    AjouterBaseOuverte();
    for (const Cas& c : cas) {
        ASSERT_TRUE(connexion.Connecter(c.mode == kAccesModification ? ::essai::kSecretaire : ::essai::kConsultation));
        ASSERT_EQ(ModeAcces, c.mode);
        MarquerBaseNonModifiee();
        ReseauInactif = c.reseauInactif;
        ModeFichiersParTable = c.fichiersParTable;
        ConsultationForcee = c.consultationForcee;
        FichierBaseDonnees.MarquerBaseModifiee();
        EXPECT_EQ(BaseModifiee(), c.modifiee) << int(c.mode) << c.reseauInactif << c.fichiersParTable << c.consultationForcee;
    }
    EnleverBaseOuverte();
}

int FilsDuProcessus() {
    int n = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') ++n;
        closedir(d);
    }
    return n;
}

// The dormant service mode: no service name, so it is not a service and starts no thread.
TEST(EtatCoquille, ModeServiceEnSommeil) {
    TApplicationVelmar application;
    TModeServiceApplication& m = application.ModeService();
    EXPECT_FALSE(m.EstService());
    const int fils = FilsDuProcessus();
    EXPECT_FALSE(m.Demarrer());
    EXPECT_FALSE(m.Demarre());
    EXPECT_EQ(FilsDuProcessus(), fils);
}

} // namespace
} // namespace tvl
