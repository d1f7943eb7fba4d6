// La liste des professeurs dans l'onglet des données comme un utilisateur s'en sert : créer un
// professeur sur la ligne de création au clavier, poser son identifiant et son mot de passe dans
// les cellules (refus compris), trier sur une colonne où les vides vont en dernier ; la base vérifiée
// après, l'image dans build/test-artifacts.
#include <gtest/gtest.h>

#include "tables/EssaiHistorique.h"
#include "UtilisateursEssai.h"
#include "dialogs/Attente.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "people/ListeProfesseurs.h"
#include "people/ColonnesListesDonnees.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "people/MenuFamilles.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "tables/CrochetsTables.h"
#include "people/EditeursProfesseurs.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/ResultatsPourDonnees.h"
#include "controls/Ecran.h"
#include "controls/AdministrationPourEcrans.h"
#include "tables/EssaiTables.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {
namespace {

// Un utilisateur au clavier : chaque nouvelle saisie en place reçoit le texte suivant puis Entrée
// (ou la touche donnée) ; les textes épuisés, Échap.
class ClavierProf {
public:
    explicit ClavierProf(std::deque<std::string> textes, Qt::Key valider = Qt::Key_Return) : textes_(std::move(textes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this, valider] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            const bool visible = champ && champ->isVisible();
            if (!visible) {
                ouvert_ = false;
                return;
            }
            // le même champ sert d'une saisie à l'autre : une saisie nouvelle se voit à son texte
            if (ouvert_ && champ->text() == dernier_) return;
            ouvert_ = true;
            if (textes_.empty()) {
                QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            const std::string t = textes_.front();
            textes_.pop_front();
            champ->selectAll();
            if (!t.empty()) QTest::keyClicks(champ, QString::fromLatin1(t.c_str()));
            else QTest::keyClick(champ, Qt::Key_Delete);
            dernier_ = champ->text();
            QTest::keyClick(champ, valider);
        });
        minuteur_.start(5);
    }
    size_t Restants() const { return textes_.size(); }

private:
    std::deque<std::string> textes_;
    QTimer minuteur_;
    bool ouvert_ = false;
    QString dernier_;
};

class ListeProfs : public ::testing::Test {
public:
    vcl::TForm fenetre;
    QWidget* hote = nullptr;
    std::vector<std::string> messages;
    // les crochets tels que les modules les ont posés, remis au début du démontage : ceux qu'un test
    // a posés sur ses variables locales ne survivent pas à la fin du test
    std::optional<essai::GardeCrochet<TProcAfficherMessage>> gardeMessages;
    std::optional<essai::GardeCrochet<AdministrationPourEcrans>> gardeAdministration;
    std::optional<essai::GardeCrochet<DialoguesPourEcrans>> gardeDialogues;
    std::optional<essai::GardeCrochet<TDispositionFenetrePrincipale*>> gardeDisposition;
    // les droits du programme ; la secrétaire avec tous, un utilisateur dont le groupe ne peut pas
    // changer les fiches des professeurs
    static constexpr essai::CompteEssai kSansFichesProfesseurs{"SFP", "PROFS"};
    std::optional<essai::DroitsDuProgramme> droitsProgramme;
    essai::ConnexionEssai connexion{{{kSansFichesProfesseurs, "Sans fiches professeurs", ngModification,
                                      essai::SansDroits({Droit::SBModifFicheProfesseur})}}};

    void NoterMessages() {
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        };
    }
    void SetUp() override {
        gardeMessages.emplace(ProcAfficherMessage);
        gardeAdministration.emplace(AdministrationEcrans);
        gardeDialogues.emplace(DialoguesEcrans);
        gardeDisposition.emplace(DispositionFenetrePrincipale);
        NoterMessages();
        droitsProgramme.emplace();
        EtatUtilisateur.Verrouille = false;
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
        ASSERT_TRUE(ModifierEmailProfesseur("anne.martin@exemple.fr", 1));
        ASSERT_TRUE(CreerProfesseur("Bernard", "Luc"));
        ExtraireTousProfesseurs(true);
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        OngletCourant = 1;
        fenetre.SetBounds(0, 0, 1100, 300);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1100, 300);
        VueRessourceCourante = kVueRessourceProfesseurs;
        const TVueCoquille& v = RegistreCoquille().VueRessource(kVueRessourceProfesseurs);
        ASSERT_TRUE(v.Activer);
        v.Activer(hote, 0);
        v.Actualiser(0);
        fenetre.Show();
        QApplication::setActiveWindow(&fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }
    void TearDown() override {
        gardeDialogues.reset();
        gardeDisposition.reset();
        NoterMessages();
        RegistreCoquille().VueRessource(kVueRessourceProfesseurs).Desactiver();
        VueRessourceCourante = 0;
        OngletCourant = 0;
        PagesOnglets.fill(0);
        CodeUtilisateurCourant.clear();
        ColonneTriProfesseurs = "ColProfNom";
        FermerBase();
        droitsProgramme.reset();
        gardeAdministration.reset();
        gardeMessages.reset();
        SelectionRessources.Reinitialiser();
    }
    static TVyxSortedStringList* L() { return FicheListeProfesseurs()->ListeProfesseurs; }
    static QPoint Centre(const std::string& colonne, int row) {
        vcl::TRect r;
        L()->RectangleCellule(L()->LirePositionAfficheeColonne(L()->LireNumeroColonne(colonne)) - 1, row, r);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    static int LigneDe(const std::string& nom) {
        const auto& t = TableTriProfesseurs();
        for (size_t i = 0; i < t.size(); ++i) {
            StockageAllerAuRecord(UniteProfesseurs().Table(), t[i].Professeur);
            if (ProfesseurCourant().Nom.Texte() == nom) return int(i) + L()->Liste->FixedRows();
        }
        return -1;
    }
    std::vector<std::string> Noms() {
        std::vector<std::string> v;
        for (const auto& l : TableTriProfesseurs()) {
            StockageAllerAuRecord(UniteProfesseurs().Table(), l.Professeur);
            v.push_back(ProfesseurCourant().Nom.Texte());
        }
        return v;
    }
    // Double-clic sur la cellule d'un professeur, les textes tapés dans l'ordre.
    void Editer(const std::string& colonne, int row, std::deque<std::string> textes, Qt::Key valider = Qt::Key_Return) {
        ClavierProf c(std::move(textes), valider);
        QTest::mouseClick(L()->Liste->Client(), Qt::LeftButton, {}, Centre(colonne, row));
        QTest::mouseDClick(L()->Liste->Client(), Qt::LeftButton, {}, Centre(colonne, row));
        TVL_ATTENDRE_QUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        EXPECT_TRUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
        QApplication::processEvents();
    }
};

TEST_F(ListeProfs, LignesTitreEtTriAvecVidesEnDernier) {
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Bernard", "Martin"}));
    EXPECT_EQ(FicheListeProfesseurs()->LabelProfesseurs->Caption(), "Professeurs : 2 / 2");
    EXPECT_TRUE(L()->Liste->VyxOptions() & AvecCreation);
    // trier sur l'e-mail : Bernard n'en a pas, il passe après Martin
    ColonneTriProfesseurs = "ColProfEMail";
    CalculerClesTriProfesseurs();
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Martin", "Bernard"}));
    // les colonnes sans clé trient par le nom, jamais par la clé de la colonne d'avant
    for (const char* colonne : {"ColProfMotDePasseDravo", "ColProfCorrespParentsDEleve", "ColProfConsultationCDT"}) {
        SCOPED_TRACE(colonne);
        ColonneTriProfesseurs = "ColProfEMail";
        CalculerClesTriProfesseurs();
        ASSERT_EQ(Noms(), (std::vector<std::string>{"Martin", "Bernard"}));
        ColonneTriProfesseurs = colonne;
        CalculerClesTriProfesseurs();
        EXPECT_EQ(Noms(), (std::vector<std::string>{"Bernard", "Martin"}));
    }
    // les destinataires des e-mails d'abord ("a"), puis les correspondants des parents ("b")
    ColonneTriProfesseurs = "ColProfDestEmail";
    CalculerClesTriProfesseurs();
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Martin", "Bernard"}));
    ColonneTriProfesseurs = "ColProfNom";
    CalculerClesTriProfesseurs();
    test::SauverImage(&fenetre, "ListeProfesseurs");
}

TEST_F(ListeProfs, SansDroitLaListeEstEnLectureSeule) {
    ASSERT_TRUE(connexion.Connecter(kSansFichesProfesseurs));
    RegistreCoquille().VueRessource(kVueRessourceProfesseurs).Activer(hote, 0);
    ReconstruireListeProfesseurs();
    EXPECT_FALSE(L()->Liste->VyxOptions() & AvecCreation);
    EXPECT_FALSE(L()->Liste->VyxOptions() & AvecModification);
    EXPECT_EQ(L()->Liste->FixedRows(), 1);
}

TEST_F(ListeProfs, CreationAuClavierSurLaLigneDeCreation) {
    const uint32_t avant = ProfesseursCompter();
    Editer("ColProfNom", 1, {"Durand", "Paul"});
    EXPECT_EQ(ProfesseursCompter(), avant + 1);
    EXPECT_TRUE(ProfesseursTrouverParNomPrenom("Durand", "Paul"));
    EXPECT_NE(LigneDe("Durand"), -1);
    EXPECT_TRUE(messages.empty());
    test::SauverImage(&fenetre, "ListeProfesseurs-Creation");
}

TEST_F(ListeProfs, IdentifiantsEtMotsDePasseDansLesCellules) {
    struct Cas {
        const char* colonne;
        const char* tape;
        const char* message; // clé du refus, vide sans message
    } cas[] = {
        {"ColProfLoginInternet", "abcd", "TvlProfesseurLoginTropPetit"},
        {"ColProfLoginInternet", "amartin", ""},
        {"ColProfMotDePasseInternet", "court", "EcnProfesseurMotDePasseTropCours"},
        {"ColProfMotDePasseInternet", "secret1", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.colonne) + " " + c.tape);
        messages.clear();
        Editer(c.colonne, LigneDe("Martin"), {c.tape});
        if (*c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], TraduireCle(c.message));
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Martin", "Anne"));
    EXPECT_EQ(LireLoginProfesseurCourant(), "AMARTIN");
    EXPECT_EQ(TCustomCodage::Decoder(LireMotDePasseInternetCodeProfesseurCourant()), "SECRET1");
    test::SauverImage(&fenetre, "ListeProfesseurs-Identifiants");
}

// Trié sur l'e-mail, une adresse tapée et quittée par Tab qui déplace la ligne du professeur finit la
// saisie ; restée en place, Tab passe à l'identifiant du même professeur.
TEST_F(ListeProfs, EmailQuiDeplaceLaLigne) {
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Bernard", "Luc"));
    ASSERT_TRUE(ModifierEmailProfesseur("luc.bernard@exemple.fr", 1));
    L()->DefinirColonneTri(1, "ColProfEMail");
    ReconstruireListeProfesseurs();
    ASSERT_LT(LigneDe("Martin"), LigneDe("Bernard"));
    const auto lire = [](const char* nom, const char* prenom) {
        EXPECT_TRUE(ProfesseursTrouverParNomPrenom(nom, prenom));
        return LireEmailProfesseurCourant(1) + "|" + LireLoginProfesseurCourant();
    };
    Editer("ColProfEMail", LigneDe("Martin"), {"a.martin@exemple.fr", "amartin"}, Qt::Key_Tab);
    EXPECT_EQ(lire("Martin", "Anne"), "a.martin@exemple.fr|AMARTIN") << "not moved: Tab goes on to the login";
    const std::string bernard = lire("Bernard", "Luc");
    Editer("ColProfEMail", LigneDe("Martin"), {"z.martin@exemple.fr", "intrus"}, Qt::Key_Tab);
    EXPECT_EQ(lire("Martin", "Anne"), "z.martin@exemple.fr|AMARTIN");
    EXPECT_EQ(lire("Bernard", "Luc"), bernard) << "moved: nothing typed into the teacher now in its place";
    EXPECT_LT(LigneDe("Bernard"), LigneDe("Martin"));
    EXPECT_TRUE(messages.empty());
    test::SauverImage(&fenetre, "ListeProfesseurs-EmailDeplace");
}

// Les cases basculent d'un double-clic, sans saisie ; sans adresse ou sans portable, rien ne change.
TEST_F(ListeProfs, CasesBasculeesDansLesCellules) {
    auto infos = [](const char* nom) {
        EXPECT_TRUE(ProfesseursTrouverParNomPrenom(nom, nom == std::string("Martin") ? "Anne" : "Luc"));
        EXPECT_TRUE(ProfesseurAllerAuxInfos());
        return InfosProfesseurCourante();
    };
    ASSERT_EQ(infos("Martin").Emails[0].Drapeaux & 1, 1);
    // toutes les colonnes à l'écran
    fenetre.SetBounds(0, 0, 2300, 300);
    hote->setGeometry(0, 0, 2300, 300);
    DisposerListeProfesseurs();
    QApplication::processEvents();
    struct Cas {
        const char* colonne;
        const char* nom;
        std::function<bool(const InfosProfesseur&)> lire;
        bool attendu;
    } cas[] = {
        {"ColProfDestEmail", "Martin", [](const InfosProfesseur& i) { return (i.Emails[0].Drapeaux & 1) != 0; }, false},
        {"ColProfDestEmail", "Martin", [](const InfosProfesseur& i) { return (i.Emails[0].Drapeaux & 1) != 0; }, true},
        {"ColProfCorrespParentsDEleve", "Martin", [](const InfosProfesseur& i) { return (i.Emails[0].Drapeaux & 2) != 0; }, true},
        // sans adresse : rien
        {"ColProfDestEmail", "Bernard", [](const InfosProfesseur& i) { return (i.Emails[0].Drapeaux & 1) != 0; }, false},
        // sans portable : rien
        {"ColProfSMSAutorise", "Martin", [](const InfosProfesseur& i) { return i.AccepteSMS != 0; }, false},
        {"ColProfConsultationCDT", "Bernard", [](const InfosProfesseur& i) { return i.AutorisationCDT != 0; }, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.colonne) + " " + c.nom);
        Editer(c.colonne, LigneDe(c.nom), {});
        EXPECT_EQ(c.lire(infos(c.nom)), c.attendu);
    }
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Martin", "Anne"));
    ASSERT_TRUE(ModifierTelPortableProfesseur("0611223344"));
    ReconstruireListeProfesseurs();
    Editer("ColProfSMSAutorise", LigneDe("Martin"), {});
    EXPECT_TRUE(infos("Martin").AccepteSMS);
    EXPECT_TRUE(messages.empty());
    test::SauverImage(&fenetre, "ListeProfesseurs-Cases");
}

// Les choix de civilité, de profil et de discipline : appliqués aux professeurs sélectionnés ;
// une fenêtre fermée sans choix ne change rien.
TEST_F(ListeProfs, ChoixAppliquesALaSelection) {
    TTableStockage* civilites = UniteCivilites().Table();
    ASSERT_NE(civilites, nullptr);
    const uint32_t madame = StockageRecordALaPosition(civilites, 2, 2);
    ASSERT_NE(madame, 0u);
    bool valider = false;
    DialoguesEcrans.ChoisirCiviliteProfesseur = [&](QWidget*, uint32_t& c) {
        c = madame;
        return valider;
    };
    SelectionnerTousProfesseurs();
    ASSERT_EQ(SelectionRessources[kVueRessourceProfesseurs].Nombre(), 2u);
    EXPECT_FALSE(ChoisirCiviliteProfesseurs(nullptr));
    for (const char* nom : {"Martin", "Bernard"}) {
        ASSERT_TRUE(ProfesseursTrouverParNom(nom));
        EXPECT_NE(ProfesseurCourant().Civilite, madame) << nom;
    }
    valider = true;
    EXPECT_TRUE(ChoisirCiviliteProfesseurs(nullptr));
    for (const char* nom : {"Martin", "Bernard"}) {
        ASSERT_TRUE(ProfesseursTrouverParNom(nom));
        EXPECT_EQ(ProfesseurCourant().Civilite, madame) << nom;
    }
    // la cellule de civilité d'une ligne ouvre le choix ; sur la ligne de création, non
    int appels = 0;
    DialoguesEcrans.ChoisirCiviliteProfesseur = [&](QWidget*, uint32_t&) {
        ++appels;
        return false;
    };
    Editer("ColProfCiv", LigneDe("Martin"), {});
    EXPECT_EQ(appels, 1);
}

// Les commandes du menu qui donnent une civilité, un profil ou une discipline aux professeurs
// choisis : grisées sans professeur choisi ou sans le droit ; la civilité choisie va à chacun.
TEST_F(ListeProfs, CommandesDuMenuPourLesProfesseursChoisis) {
    const uint32_t madame = StockageRecordALaPosition(UniteCivilites().Table(), 2, 2);
    ASSERT_NE(madame, 0u);
    int autorisations = 0, disciplines = 0;
    DialoguesEcrans.ChoisirCiviliteProfesseur = [&](QWidget*, uint32_t& c) {
        c = madame;
        return true;
    };
    DialoguesEcrans.ChoisirAutorisation = [&](QWidget*, uint32_t&) { return ++autorisations, false; };
    DialoguesEcrans.ChoisirDiscipline = [&](QWidget*, uint32_t&) { return ++disciplines, false; };
    const char* commandes[] = {"CmdAffecterCiviliteProfesseurs", "CmdAffecterAutorisationProfesseurs", "CmdAffecterDisciplineProfesseurs"};
    const auto actives = [&] {
        std::string a;
        for (const char* c : commandes) a += RegistreCoquille().Active(c) ? '1' : '0';
        return a;
    };
    EXPECT_EQ(actives(), "000") << "aucun professeur choisi";
    QTest::mouseClick(L()->Liste->Client(), Qt::LeftButton, {}, Centre("ColProfNom", LigneDe("Bernard")));
    QTest::mouseClick(L()->Liste->Client(), Qt::LeftButton, Qt::ControlModifier, Centre("ColProfNom", LigneDe("Martin")));
    QApplication::processEvents();
    EXPECT_EQ(actives(), "111");
    ASSERT_TRUE(connexion.Connecter(kSansFichesProfesseurs));
    EXPECT_EQ(actives(), "000") << "sans le droit";
    ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
    EXPECT_TRUE(RegistreCoquille().Executer("CmdAffecterCiviliteProfesseurs"));
    for (auto [nom, prenom] : {std::pair{"Martin", "Anne"}, std::pair{"Bernard", "Luc"}}) {
        ASSERT_TRUE(ProfesseursTrouverParNomPrenom(nom, prenom));
        EXPECT_EQ(ProfesseurCourant().Civilite, madame) << nom;
    }
    EXPECT_TRUE(RegistreCoquille().Executer("CmdAffecterAutorisationProfesseurs"));
    EXPECT_TRUE(RegistreCoquille().Executer("CmdAffecterDisciplineProfesseurs"));
    EXPECT_EQ(autorisations, 1);
    EXPECT_EQ(disciplines, 1);
    EXPECT_EQ(L()->NombreLignesSelectionnees(), 2) << "la sélection survit";
}

// Les routines des tables sur les professeurs choisis lisent la sélection de la liste : n'extraire
// que Bernard, cliqué, laisse Martin hors de l'extraction ; puis la liste se reconstruit sans lui.
TEST_F(ListeProfs, LesTablesLisentLesProfesseursChoisis) {
    QTest::mouseClick(L()->Liste->Client(), Qt::LeftButton, {}, Centre("ColProfNom", LigneDe("Bernard")));
    QApplication::processEvents();
    ExtraireSeulementSelection();
    for (auto [nom, prenom, extrait] : {std::tuple{"Martin", "Anne", false}, std::tuple{"Bernard", "Luc", true}}) {
        ASSERT_TRUE(ProfesseursTrouverParNomPrenom(nom, prenom));
        EXPECT_EQ(ProfesseurEstExtrait(StockageNumeroRecordCourant(UniteProfesseurs().Table())), extrait) << nom;
    }
    LongSet aucune{};
    LongSetInitialiser(aucune);
    ExtraireProfesseursDesMetaMatieres(aucune);
    LongSetLiberer(aucune);
    EXPECT_EQ(LigneDe("Bernard"), -1) << "la liste reconstruite après l'extraction";
}

// Hors de l'onglet des données : le nom suivi du prénom en petit, sans colonne du prénom ; dans les
// onglets des notes, des résultats et de la vie scolaire, la civilité et le nom ont la largeur de
// leur classe de largeur, ailleurs celle qu'ils ont reçue.
TEST_F(ListeProfs, LargeursFixesHorsDesDonnees) {
    TDispositionFenetrePrincipale disposition;
    DispositionFenetrePrincipale = &disposition;
    struct Cas {
        int onglet, classe, civilite, nom; // 0 : la largeur déclarée
    } cas[] = {
        {3, 1, 27, 95}, {3, 5, 80, 250}, {3, 6, 100, 355}, {5, 5, 80, 175}, {5, 6, 100, 275},
        {6, 1, 30, 100}, {6, 5, 60, 220}, {6, 10, 60, 230}, {2, 5, 0, 0},
    };
    const TVueCoquille& v = RegistreCoquille().VueRessource(kVueRessourceProfesseurs);
    for (const Cas& c : cas) {
        SCOPED_TRACE("onglet " + std::to_string(c.onglet) + " classe " + std::to_string(c.classe));
        OngletCourant = c.onglet;
        disposition.ClasseLargeur = c.classe;
        v.Desactiver();
        v.Activer(hote, 0);
        v.Actualiser(0);
        EXPECT_LT(L()->LireNumeroColonne("ColProfPrenom"), 0);
        // l'onglet des services montre aussi les classes principales, les autres non
        EXPECT_EQ(L()->LireNumeroColonne("ColProfClassePrincipale") > 0, c.onglet == 2);
        EXPECT_EQ(L()->LireLargeurColonne(L()->LireNumeroColonne("ColProfCiv")), c.civilite ? c.civilite : 50);
        EXPECT_EQ(L()->LireLargeurColonne(L()->LireNumeroColonne("ColProfNom")), c.nom ? c.nom : 120);
        EXPECT_EQ(L()->Liste->Font().Size(), TaillePoliceListe(c.classe));
    }
    OngletCourant = 3;
    disposition.ClasseLargeur = 6;
    v.Desactiver();
    v.Activer(hote, 0);
    v.Actualiser(0);
    QApplication::processEvents();
    test::SauverImage(&fenetre, "ListeProfesseurs-Notes");
}

// Le bouton d'extraction : sur la première page des résultats seulement, 40 pixels au bas de la
// fenêtre de la liste, toute sa largeur ; son clic lance l'extraction.
TEST_F(ListeProfs, BoutonExtraireSurLaPremierePageDesResultats) {
    int extractions = 0;
    DialoguesEcrans.ExtraireProfesseurs = [&] { ++extractions; };
    const TVueCoquille& v = RegistreCoquille().VueRessource(kVueRessourceProfesseurs);
    struct Cas {
        int onglet, page;
        bool visible;
    } cas[] = {{5, 0, true}, {5, 1, false}, {1, 0, false}, {3, 0, false}};
    TVyxSpeedButton* b = FicheListeProfesseurs()->BtnExtraire;
    EXPECT_EQ(b->Caption(), TraduireCle("EcnProfesseurExtraire"));
    EXPECT_TRUE(b->WordWrap);
    for (const Cas& c : cas) {
        SCOPED_TRACE("onglet " + std::to_string(c.onglet) + " page " + std::to_string(c.page));
        OngletCourant = c.onglet;
        PagesOnglets[size_t(c.onglet)] = c.page;
        v.Desactiver();
        v.Activer(hote, 0);
        v.Actualiser(0);
        QApplication::processEvents();
        EXPECT_EQ(b->isVisible(), c.visible);
        const auto* fenetreListe = FicheListeProfesseurs()->PanelFenetreProfesseurs;
        const auto* panneau = FicheListeProfesseurs()->PanelListeProfesseurs;
        EXPECT_EQ(panneau->Height(), fenetreListe->Height() - (c.visible ? 40 : 0));
        if (!c.visible) continue;
        EXPECT_EQ(b->Top(), fenetreListe->Height() - 40);
        EXPECT_EQ(b->Height(), 40);
        EXPECT_EQ(b->Width(), fenetreListe->Width());
        test::SauverImage(&fenetre, "ListeProfesseurs-Resultats");
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->Width() / 2, 20));
        EXPECT_EQ(extractions, 1);
    }
}

// La liste ordonnée des professeurs sélectionnés suit les clics : les nouveaux s'ajoutent au bout ;
// un professeur retiré laisse son rang à 0 ; un seul professeur choisi la refait.
TEST_F(ListeProfs, ListeOrdonneeDesProfesseursSelectionnes) {
    ASSERT_TRUE(CreerProfesseur("Dupont", "Marc"));
    ExtraireTousProfesseurs(true);
    ReconstruireListeProfesseurs();
    ASSERT_EQ(Noms(), (std::vector<std::string>{"Bernard", "Dupont", "Martin"}));
    auto numero = [](const char* nom) {
        EXPECT_TRUE(ProfesseursTrouverParNom(nom));
        return StockageNumeroRecordCourant(UniteProfesseurs().Table());
    };
    const uint32_t bernard = numero("Bernard"), dupont = numero("Dupont"), martin = numero("Martin");
    auto clic = [&](const char* nom, Qt::KeyboardModifiers touches) {
        QTest::mouseClick(L()->Liste->Client(), Qt::LeftButton, touches, Centre("ColProfNom", LigneDe(nom)));
        QApplication::processEvents();
        return ProfesseursSelectionnesOrdonnes;
    };
    using V = std::vector<uint32_t>;
    EXPECT_EQ(clic("Martin", {}), (V{martin}));
    EXPECT_EQ(clic("Bernard", Qt::ControlModifier), (V{martin, bernard}));
    EXPECT_EQ(clic("Dupont", Qt::ControlModifier), (V{martin, bernard, dupont}));
    // Bernard retiré : son rang reste pris
    EXPECT_EQ(clic("Bernard", Qt::ControlModifier), (V{martin, 0, dupont}));
    // repris, il vient au bout
    EXPECT_EQ(clic("Bernard", Qt::ControlModifier), (V{martin, 0, dupont, bernard}));
    EXPECT_EQ(clic("Dupont", {}), (V{dupont}));
    EXPECT_EQ(SelectionRessources[kVueRessourceProfesseurs].OrdreSelection(), (V{dupont}));
}

// Supprimer au clavier : la question d'abord (Non ne supprime rien), puis Oui supprime les libres ;
// un professeur qui a des services reste, choisi.
TEST_F(ListeProfs, SuppressionConfirmeeQuiGardeLesProfesseursOccupes) {
    ASSERT_TRUE(ProfesseursTrouverParNom("Martin"));
    const uint32_t martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(CreerClasse("4B"));
    ASSERT_TRUE(CreerMatiere("Maths", "MATHS", 0, 0, false));
    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
    s.Classe = StockageNumeroRecordCourant(UniteClasses().Table());
    s.Professeur = martin;
    ASSERT_TRUE(ServicesCreer(s, nullptr, false));
    ReconstruireListeProfesseurs();
    int reponse = vcl::mrNo;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(texte);
        return reponse;
    };
    auto supprimerLesDeux = [&] {
        messages.clear();
        QTest::mouseClick(L()->Liste->Client(), Qt::LeftButton, {}, Centre("ColProfNom", LigneDe("Bernard")));
        QTest::mouseClick(L()->Liste->Client(), Qt::LeftButton, Qt::ControlModifier, Centre("ColProfNom", LigneDe("Martin")));
        QApplication::processEvents();
        ASSERT_EQ(SelectionRessources[kVueRessourceProfesseurs].Ensemble().Nombre, 2u);
        QTest::keyClick(L()->Liste->Client(), Qt::Key_Delete);
        QApplication::processEvents();
    };
    supprimerLesDeux();
    ASSERT_EQ(messages.size(), 1u) << "professeurs restants : " << Noms().size();
    EXPECT_NE(messages[0].find(TraduireCle("TvlProfesseurVoulezVousSupprimerReste")), std::string::npos) << messages[0];
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Bernard", "Martin"}));
    EXPECT_TRUE(ProfesseursTrouverParNomPrenom("Bernard", "Luc"));

    reponse = vcl::mrYes;
    supprimerLesDeux();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Martin"}));
    EXPECT_FALSE(ProfesseursTrouverParNomPrenom("Bernard", "Luc")) << "sans historique dans les résultats : supprimé, non archivé";
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Martin", "Anne"));
    EXPECT_FALSE(ProfesseurCourant().Historique);
    EXPECT_EQ(SelectionRessources[kVueRessourceProfesseurs].OrdreSelection(), (std::vector<uint32_t>{martin}));
}

// Un professeur qui a un historique dans les résultats n'est pas supprimé mais archivé : il reste
// dans la base, marqué, et quitte la liste.
TEST_F(ListeProfs, SuppressionArchiveLeProfesseurQuiAUnHistorique) {
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Bernard", "Luc"));
    const uint32_t bernard = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    essai::LigneHistoriqueDe(2005, 0, bernard, 0);
    ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(texte);
        return int(vcl::mrYes);
    };
    QTest::mouseClick(L()->Liste->Client(), Qt::LeftButton, {}, Centre("ColProfNom", LigneDe("Bernard")));
    QApplication::processEvents();
    QTest::keyClick(L()->Liste->Client(), Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_EQ(messages.size(), 1u) << "la question d'abord";
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Martin"}));
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Bernard", "Luc")) << "archivé, non supprimé";
    EXPECT_TRUE(ProfesseurCourant().Historique);
}

// La base des utilisateurs avec ses utilisateurs d'origine : "SPR" y est administrateur.
struct Utilisateurs {
    Utilisateurs() {
        InitialiserBaseUtilisateurs();
        EXPECT_TRUE(LireBaseUtilisateursOctets(nullptr, 0, nullptr));
    }
    ~Utilisateurs() {
        CodeUtilisateurCourant.clear();
        InitialiserBaseUtilisateurs();
    }
};

// L'identifiant ENT : une colonne qui ne se montre qu'à un administrateur quand l'ENT est actif.
TEST_F(ListeProfs, IdentifiantENTPourLAdministrateurAvecLENT) {
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Martin", "Anne"));
    ASSERT_TRUE(ModifierLoginENTCrypteProfesseur(TLogin::Codage.Coder("AMARTIN.ENT", "")));
    ASSERT_TRUE(ProfesseursTrouverParNomPrenom("Bernard", "Luc"));
    ASSERT_TRUE(ModifierLoginENTCrypteProfesseur(""));
    std::vector<std::tuple<uint8_t, std::string, bool, uint8_t>> drapeaux;
    DialoguesEcrans.ModifierDrapeaux = [&](uint8_t genre, const std::string& nom, bool activer, uint8_t masque) {
        drapeaux.emplace_back(genre, nom, activer, masque);
    };
    struct Cas {
        bool ent;
        const char* utilisateur;
        bool montree;
    } cas[] = {{true, "SPR", true}, {false, "SPR", false}, {true, "", false}};
    Utilisateurs utilisateurs;
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.ent ? "ENT " : "sans ENT ") + c.utilisateur);
        AdministrationEcrans.ActiviteENT = [c] { return c.ent; };
        CodeUtilisateurCourant = c.utilisateur;
        drapeaux.clear();
        RegistreCoquille().VueRessource(kVueRessourceProfesseurs).Activer(hote, 0);
        ReconstruireListeProfesseurs();
        using D = std::tuple<uint8_t, std::string, bool, uint8_t>;
        EXPECT_EQ(drapeaux, (std::vector<D>{{2, "ColProfLoginENT", c.montree, 3}, {3, "ColProfLoginENT", c.montree, 3}}));
        EXPECT_EQ(L()->Liste->EstColonneNommeeAffichee("ColProfLoginENT"), c.montree);
        if (!c.montree) continue;
        ColonneTriProfesseurs = "ColProfLoginENT";
        CalculerClesTriProfesseurs();
        EXPECT_EQ(Noms(), (std::vector<std::string>{"Martin", "Bernard"})) << "sans identifiant, après";
        ColonneTriProfesseurs = "ColProfNom";
        CalculerClesTriProfesseurs();
    }
}

// La colonne des familles : le menu de son titre, "Nouveau" d'abord pour un administrateur en
// modification ; une famille choisie devient celle de la vue et la liste est refaite ; "Nouveau"
// ouvre les paramètres sur les familles. Un double clic sur une cellule fait choisir les
// sous-familles des professeurs sélectionnés ; la colonne trie les sans-famille en dernier.
TEST_F(ListeProfs, MenuDesFamillesDuTitre) {
    int montree = 0;
    std::vector<std::pair<int, int>> parametres;
    DialoguesEcrans.Familles = [](uint8_t genre) {
        return genre == 1 ? std::vector<std::string>{"Equipes", "Salles"} : std::vector<std::string>{};
    };
    DialoguesEcrans.AllerAFamille = [&](uint8_t genre, int rang) {
        if (genre != 1) return false;
        montree = rang;
        return true;
    };
    DialoguesEcrans.TitreColonneFamille = [&](uint8_t) { return montree ? std::string(montree == 1 ? "Equipes" : "Salles") : "Famille"; };
    // Martin est dans la sous-famille "Lettres" de la famille montrée
    DialoguesEcrans.LibelleFamille = [&] {
        return montree && ProfesseurCourant().Nom.Texte() == "Martin" ? std::string("Lettres") : std::string();
    };
    essai::GardeCrochet<AdministrationPourEcrans> droits(AdministrationEcrans);
    AdministrationEcrans.OuvrirParametresGeneraux = [&](int onglet, int page) {
        parametres.push_back({onglet, page});
        return 0;
    };
    std::vector<std::string> choixSur;
    DialoguesEcrans.ChoisirFamilles = [&] {
        choixSur.push_back(ProfesseurCourant().Nom.Texte());
        return true;
    };
    ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
    auto* g = L()->Liste;
    const int col = L()->LirePositionAfficheeColonne(L()->LireNumeroColonne("ColProfFamille")) - 1;
    ASSERT_GE(col, 0);
    auto ouvrir = [&](const QString& article) {
        QStringList vus;
        QPoint ou;
        test::Repondeur<QMenu> r([&](QMenu* m) {
            ou = m->pos();
            for (QAction* a : m->actions()) vus << a->text();
            EXPECT_FALSE(g->ShowVyxHint) << "bulles suspendues";
            if (vus.contains("Nouveau")) test::SauverImage(m, "ListeProfesseurs-MenuFamilles");
            // un menu que le geste a laissé ouvert fait échouer l'essai, puis se ferme
            QTimer::singleShot(5000, m, [m] {
                if (!m->isVisible()) return;
                ADD_FAILURE() << "menu still open five seconds after the scripted answer";
                m->close();
            });
            const int i = int(vus.indexOf(article));
            if (i < 0) {
                QTest::keyClick(m, Qt::Key_Escape);
                return;
            }
            for (int k = 0; k <= i; ++k) QTest::keyClick(m, Qt::Key_Down);
            QTest::keyClick(m, Qt::Key_Return);
        });
        FicheListeProfesseurs()->PopupFamilleProfesseur->setProperty("tvlRepondu", false);
        vcl::TRect titre;
        g->RectangleCellule(col, 0, titre);
        const QPoint p((titre.Left + titre.Right) / 2, (titre.Top + titre.Bottom) / 2);
        QTest::mousePress(g->Client(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(g->Client(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
        vcl::TRect dessous;
        g->RectangleCellule(col, 1, dessous);
        EXPECT_EQ(ou, g->Client()->mapToGlobal(QPoint(dessous.Left, dessous.Top))) << "sous le titre";
        return vus;
    };
    EXPECT_EQ(ouvrir("Salles"), (QStringList{"Nouveau", "Equipes", "Salles"}));
    EXPECT_EQ(montree, 2);
    EXPECT_TRUE(g->ShowVyxHint) << "bulles rendues";
    ouvrir("Nouveau");
    EXPECT_EQ(parametres, (std::vector<std::pair<int, int>>{{8, 0}}));
    EXPECT_EQ(montree, 2);
    test::SauverImage(&fenetre, "ListeProfesseurs-Famille");

    // triée sur la famille, Bernard sans sous-famille vient après Martin
    ColonneTriProfesseurs = "ColProfFamille";
    CalculerClesTriProfesseurs();
    EXPECT_EQ(Noms(), (std::vector<std::string>{"Martin", "Bernard"}));
    ColonneTriProfesseurs = "ColProfNom";
    CalculerClesTriProfesseurs();

    // la cellule d'un professeur ouvre le choix des sous-familles sur lui
    Editer("ColProfFamille", LigneDe("Bernard"), {});
    EXPECT_EQ(choixSur, (std::vector<std::string>{"Bernard"}));

    // sans la modification d'administrateur, pas de "Nouveau"
    CodeUtilisateurCourant = "";
    EXPECT_EQ(ouvrir(""), (QStringList{"Equipes", "Salles"}));
}

} // namespace
} // namespace tvl
