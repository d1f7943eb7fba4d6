// The national exam's commands in the real main window, for each user of a table logged in through
// the login window: the supervisor, an office user whose group lacks the exam rights, and a user of
// a consultation group. Each entry of the pupils', marks' and exchanges' menus is opened with the
// mouse and found enabled or greyed as the user's rights say; a greyed one reached another way is
// refused with its message and changes nothing; the supervisor's evaluations, opinions and
// threshold are saved, the base closed and opened again, and checked there, and the ministry's file
// he writes from the export screen is read back. Pictures name the user whose menus and windows they show.
#include <gtest/gtest.h>

#include <QLabel>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreEssai.h"
#include "UtilisateursEssai.h"
#include "admin/DroitsFonctionnels.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "marks/ConnexionNotes.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclListeTriee.h"
#include "dialogs/FicheEnregistrerSousCommente.h"
#include "imports/exports/FicheIDNB2008.h"
#include "marks/examens/CommandesBrevet.h"
#include "results/core/FicheResultats.h"
#include "marks/examens/EcnAffResultatSimulation.h"
#include "marks/examens/EcnAffectationAutoMaitriseBrevet.h"
#include "marks/examens/ExportBrevet.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnEleve.h"
#include "recordstore/Stockage.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/UniteTable.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

// the office user, whose group has every right but the national exam's
constexpr ::essai::CompteEssai kSansBrevet{"BUR", "BUREAU"};
constexpr ::essai::CompteEssai kSuperviseurBrevet = ::essai::kSuperviseur;
constexpr ::essai::CompteEssai kLecteurBrevet = ::essai::kConsultation;

constexpr TNote NoteBrevet(uint32_t unites) { return TNote(unites * 256); }

// One entry of the menus: where it is, and whether each user finds it enabled: the supervisor, the
// office user without the exam rights, the consultation user, the head teacher of the final-year
// class and another teacher (-1: not asked of the teachers, whose pupils' list is their own).
struct EntreeBrevet {
    const char* Id;
    std::vector<std::string> Chemin;
    int Superviseur, SansBrevet, Lecteur, Principal, AutreProfesseur;
};

const std::vector<EntreeBrevet>& EntreesBrevet() {
    static const std::vector<EntreeBrevet> entrees = {
        {"CmdExporterNotanet", {kMenuEchanges}, 1, 0, 0, 0, 0},
        {"CmdAffecterNiveauA2Automatique", {kMenuNotes}, 1, 0, 0, 1, 1},
        {"CmdAffecterAvisBrevetAutomatique", {kMenuNotes}, 1, 0, 0, 1, 1},
        {"CmdSimulations", {kMenuNotes}, 1, 1, 1, 1, 0},
        {"CmdAffecterLV1MatiereA2Eleves", {kMenuEleves, kMenuElevesBrevet}, 1, 0, 0, -1, -1},
        {"CmdEvaluationA2AcquisEleves", {kMenuEleves, kMenuElevesBrevet, "MenuEleves/MenuElevesBrevet/MenuElevesBrevetA2"}, 1, 0, 0, -1,
         -1},
        {"CmdEvaluationB2ICompleteEleves", {kMenuEleves, kMenuElevesBrevet, "MenuEleves/MenuElevesBrevet/MenuElevesBrevetB2I"}, 1, 0, 0,
         -1, -1},
        {"CmdAvisBrevetFavorableEleves", {kMenuEleves, kMenuElevesBrevet, "MenuEleves/MenuElevesBrevet/MenuElevesBrevetAvis"}, 1, 0, 0,
         -1, -1},
    };
    return entrees;
}

class CommandesBrevetFenetre : public essai_coquille::FenetreEssai {
public:
    // the users log in through the login window; the teachers by the teacher's entry, in a group
    // with every right
    ::essai::ConnexionNotes connexion_;
    // the averages the export reads: 12.00 in every subject
    essai::GardeCrochet<MoyennesExportBrevet> moyennes_{MoyennesExport};
    QTemporaryDir dossier;
    std::string chemin;
    std::vector<uint32_t> eleves;
    uint32_t principal = 0, autreProfesseur = 0, classe3A = 0, quatrieme = 0;
    std::vector<std::string> messages;

    void SetUp() override {
        ASSERT_TRUE(connexion_.Connecter(kSuperviseurBrevet));
        OuvrirFenetre(1280, 760);
        GarderMessages();
        MoyennesExport.Moyenne = [](uint32_t, uint32_t) { return NoteBrevet(12); };
        MoyennesExport.NoteExamen = MoyennesExport.Moyenne;
        chemin = dossier.filePath("College.TVL").toStdString();
        ASSERT_NO_FATAL_FAILURE(NouvelleBase(chemin));
        ASSERT_NO_FATAL_FAILURE(ConstruireTroisieme());
        for (auto [nom, numero] : {std::pair{"DURAND", &principal}, std::pair{"MARTIN", &autreProfesseur}}) {
            ASSERT_TRUE(CreerProfesseur(nom, "Luc"));
            *numero = NumeroCourant(UniteProfesseurs());
            ASSERT_TRUE(::essai::ConnexionNotes::DonnerProfil(*numero));
        }
        {
            TPositionSauvee position(UniteClasses().Table());
            ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe3A));
            ASSERT_TRUE(ModifierProfPrincipalClasse(principal));
        }
        ASSERT_TRUE(connexion_.DonnerGroupeAuxEnseignants());
        EnregistrerBase(0);
        TournerJusquAOisivete();
        ASSERT_FALSE(BaseModifiee());
    }
    void GarderMessages() {
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
    }
    // A class of "3EME", two pupils with their national identifier and an exam of two subjects (the
    // second of coefficient 2) and the two skills.
    void ConstruireTroisieme() {
        uint32_t troisieme = 0;
        if (!NiveauTrouverParLibelle("3EME")) {
            ASSERT_TRUE(NiveauxCreer("3EME", true));
        }
        ASSERT_TRUE(NiveauTrouverParLibelle("3EME"));
        troisieme = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(CreerClasse("3A"));
        const uint32_t classe = NumeroCourant(UniteClasses());
        classe3A = classe;
        ModifierNiveauClasse(troisieme);
        ASSERT_EQ(ClasseCourante().Niveau, troisieme);
        ASSERT_TRUE(CreerExamenScolaire("ESSAI", "essai", "essai des commandes", ""));
        const uint32_t examen = NumeroCourant(UniteExamensScolaires());
        struct Rel {
            const char* Nom;
            const char* Code;
            uint32_t Coefficient;
            bool HorsTotal;
        };
        uint32_t ordre = 0;
        for (const Rel& r : {Rel{"ESSAI FRA", "101", 1, false}, Rel{"ESSAI MAT", "102", 2, false}, Rel{"ESSAI B2I", "114", 1, true},
                             Rel{"ESSAI A2", "115", 1, true}}) {
            ASSERT_TRUE(MetaMatieresCreer(r.Nom, r.Nom, 1));
            ASSERT_TRUE(CreerRelationExamenMetaMatiere(NumeroCourant(UniteMetaMatieres()), examen, ++ordre, r.Code,
                                                       NoteBrevet(r.Coefficient), r.HorsTotal, false));
        }
        const double debut = PremiereDateAnneeRelations();
        for (auto [nom, identifiant] : {std::pair{"ARNAUD", "1111111111A"}, std::pair{"BLANC", "2222222222B"}}) {
            Eleve e;
            ElevesInitialiserEnregistrement(e);
            e.Nom.Affecter(nom);
            e.Prenom.Affecter("Eva");
            e.NumeroNational.Affecter(identifiant);
            e.ExamenScolaire = examen;
            ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
            eleves.push_back(NumeroCourant(UniteEleves()));
            ASSERT_TRUE(CreerRelationClasseEleve(classe, eleves.back(), debut, debut + 364));
        }
        // a pupil of another level, selected with them: the exam is not his
        ASSERT_TRUE(CreerClasse("4A"));
        ASSERT_NE(ClasseCourante().Niveau, troisieme);
        ASSERT_TRUE(CreerEleve("CARON", "Luc", NumeroCourant(UniteClasses()), 39000));
        quatrieme = NumeroCourant(UniteEleves());
    }
    // The base closed, that user logged in, the base opened again.
    void Reouvrir(::essai::CompteEssai compte, bool sansBrevet = false) {
        if (BaseChargee()) FermerBase();
        TournerJusquAOisivete();
        if (sansBrevet) {
            ASSERT_TRUE(connexion_.ConnecterSans(compte, {Droit::SBModifFichesBrevets, Droit::SBExportNotanet}));
        } else {
            ASSERT_TRUE(connexion_.Connecter(compte));
        }
        ASSERT_TRUE(OuvrirBase(chemin, false));
        TournerJusquAOisivete();
        ASSERT_TRUE(BaseChargee());
    }
    // The base opened by the supervisor, then that teacher logged in over it by the teacher's entry.
    void ReouvrirProfesseur(uint32_t professeur) {
        ASSERT_NO_FATAL_FAILURE(Reouvrir(kSuperviseurBrevet));
        ASSERT_TRUE(connexion_.ConnecterProfesseur(professeur));
        SelectionnerOnglet(kOngletDonnees, 0, true);
        TournerJusquAOisivete();
    }
    // A row of the pupils' list clicked (Ctrl to add it).
    static void CliquerEleve(int rang, Qt::KeyboardModifiers touches = {}) {
        TVyxSortedStringList* liste = FicheListeEleves()->ListeEleves;
        vcl::TRect r;
        liste->Liste->RectangleCellule(0, liste->Liste->FixedRows() + rang, r);
        QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, touches, QPoint(r.Left + 4, (r.Top + r.Bottom) / 2));
        TournerJusquAOisivete();
    }
    // The pupils' list of the data tab, the three pupils chosen with the mouse.
    void ChoisirLesEleves() {
        SelectionnerOnglet(kOngletDonnees, kPageEleves, true);
        TournerJusquAOisivete();
        ASSERT_NE(FicheListeEleves(), nullptr);
        for (int rang = 0; rang < 3; ++rang) CliquerEleve(rang, rang ? Qt::ControlModifier : Qt::KeyboardModifiers{});
        ASSERT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 3u);
    }
    static void FermerMenus() {
        for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i) {
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            TournerJusquAOisivete();
        }
        if (QApplication::focusWidget() == FicheMenus()->BarreMenus) QTest::keyClick(FicheMenus()->BarreMenus, Qt::Key_Escape);
        TournerJusquAOisivete();
    }
    // The entry's menu opened with the mouse (sub-menus by the keyboard), its picture saved; the
    // entry clicked when `cliquer` and it is enabled. Whether it was enabled.
    static bool Ouvrir(const EntreeBrevet& e, const std::string& photo, bool cliquer) {
        QMenu* m = OuvrirMenu(e.Chemin[0].c_str());
        if (!m) return false;
        for (size_t i = 1; i < e.Chemin.size(); ++i) {
            QMenu* sous = FicheMenus()->Menu(e.Chemin[i]);
            EXPECT_NE(sous, nullptr) << e.Chemin[i];
            if (!sous) break;
            QTest::mouseMove(m, m->actionGeometry(sous->menuAction()).center());
            m->setActiveAction(sous->menuAction());
            QTest::keyClick(m, Qt::Key_Right);
            TournerJusquAOisivete();
            m = sous;
        }
        QAction* a = FicheMenus()->Action(e.Id);
        EXPECT_NE(a, nullptr) << e.Id;
        if (!photo.empty()) test::SauverImage(m, photo);
        const bool active = a && a->isVisible() && a->isEnabled();
        if (cliquer && active) {
            QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
            TournerJusquAOisivete();
        } else {
            FermerMenus();
        }
        return active;
    }
    std::vector<uint8_t> Valeurs(uint8_t (*lire)()) const {
        std::vector<uint8_t> v;
        for (uint32_t eleve : eleves) {
            StockageAllerAuRecord(UniteEleves().Table(), eleve);
            v.push_back(lire());
        }
        return v;
    }
    std::string Etat() const {
        std::ostringstream o;
        for (auto lire : {LireEvaluationA2EleveCourant, LireEvaluationB2IEleveCourant, LireAvisBrevetEleveCourant})
            for (uint8_t v : Valeurs(lire)) o << int(v) << ' ';
        o << SeuilNiveauA2() << ' ' << SeuilAvisBrevet();
        return o.str();
    }
    static std::string Lire(const std::string& fichier) {
        std::ifstream f(fichier, std::ios::binary);
        std::ostringstream o;
        o << f.rdbuf();
        return o.str();
    }
};

// Each entry, for each user: enabled or greyed by his rights; greyed, its handler called past the menu
// shows its refusal and leaves the pupils' exam information, the thresholds and the base as they were.
TEST_F(CommandesBrevetFenetre, ChaqueEntreeSuitLesDroitsDeLUtilisateur) {
    enum class Qui { Compte, SansBrevet, Professeur };
    struct Utilisateur {
        Qui Genre;
        ::essai::CompteEssai Compte;
        uint32_t CommandesBrevetFenetre::*Professeur;
        const char* Nom;
        int EntreeBrevet::*Attendu;
    };
    const Utilisateur utilisateurs[] = {
        {Qui::Compte, kSuperviseurBrevet, nullptr, "superviseur", &EntreeBrevet::Superviseur},
        {Qui::SansBrevet, kSansBrevet, nullptr, "bureau-sans-brevet", &EntreeBrevet::SansBrevet},
        {Qui::Compte, kLecteurBrevet, nullptr, "lecteur", &EntreeBrevet::Lecteur},
        {Qui::Professeur, {}, &CommandesBrevetFenetre::principal, "professeur-principal", &EntreeBrevet::Principal},
        {Qui::Professeur, {}, &CommandesBrevetFenetre::autreProfesseur, "autre-professeur", &EntreeBrevet::AutreProfesseur},
    };
    for (const Utilisateur& u : utilisateurs) {
        SCOPED_TRACE(u.Nom);
        if (u.Genre == Qui::Professeur) {
            ASSERT_NO_FATAL_FAILURE(ReouvrirProfesseur(this->*u.Professeur));
        } else {
            ASSERT_NO_FATAL_FAILURE(Reouvrir(u.Compte, u.Genre == Qui::SansBrevet));
            ASSERT_NO_FATAL_FAILURE(ChoisirLesEleves());
        }
        const std::string avant = Etat();
        for (const EntreeBrevet& e : EntreesBrevet()) {
            SCOPED_TRACE(e.Id);
            if (e.*u.Attendu < 0) continue;
            const bool attendu = e.*u.Attendu != 0;
            EXPECT_EQ(Ouvrir(e, std::string("brevet-menu-") + u.Nom + "-" + e.Id, false), attendu);
            if (attendu) continue;
            // the registry runs no greyed command; its handler called all the same refuses
            messages.clear();
            EXPECT_FALSE(RegistreCoquille().Executer(e.Id));
            EXPECT_TRUE(messages.empty());
            const TCommandeCoquille* c = RegistreCoquille().Commande(e.Id);
            ASSERT_NE(c, nullptr);
            c->Executer(c->Tag);
            TournerJusquAOisivete();
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], TraduireCle("EcnCommandesBrevetRefus"));
            EXPECT_EQ(Etat(), avant);
            EXPECT_FALSE(BaseModifiee());
        }
    }
}

// The supervisor's work through the menus: the two skills set on both pupils, the automatic A2
// cancelled, the automatic opinion applied at its lowest threshold, the file written and read back,
// the simulations' window shown; then the base saved, closed, opened again and checked.
TEST_F(CommandesBrevetFenetre, LeSuperviseurRemplitExporteEtRetrouveSesFiches) {
    ASSERT_NO_FATAL_FAILURE(Reouvrir(kSuperviseurBrevet));
    ASSERT_NO_FATAL_FAILURE(ChoisirLesEleves());
    const auto entree = [](const char* id) {
        for (const EntreeBrevet& e : EntreesBrevet())
            if (std::string(e.Id) == id) return e;
        return EntreeBrevet{};
    };
    ASSERT_TRUE(Ouvrir(entree("CmdEvaluationB2ICompleteEleves"), "", true));
    ASSERT_TRUE(Ouvrir(entree("CmdEvaluationA2AcquisEleves"), "", true));
    EXPECT_EQ(Valeurs(LireEvaluationB2IEleveCourant), (std::vector<uint8_t>{1, 1}));
    EXPECT_EQ(Valeurs(LireEvaluationA2EleveCourant), (std::vector<uint8_t>{1, 1}));
    EXPECT_FALSE(InfosBrevetEleveChercher(quatrieme));

    // the fourth-year pupil alone: the pupils' entries greyed
    CliquerEleve(2);
    ASSERT_EQ(SelectionRessources[kVueRessourceEleves].OrdreSelection(), std::vector<uint32_t>{quatrieme});
    EXPECT_FALSE(Ouvrir(entree("CmdEvaluationB2ICompleteEleves"), "brevet-superviseur-eleve-de-quatrieme", false));
    ASSERT_NO_FATAL_FAILURE(ChoisirLesEleves());

    // the automatic A2: two rows previewed, cancelled
    {
        std::string apercu;
        test::Repondeur<TFicheAffectationAutoMaitriseBrevet> r([&](TFicheAffectationAutoMaitriseBrevet* fiche) {
            apercu = fiche->LabelTitreMoyenne->Caption();
            test::SauverImage(fiche, "brevet-superviseur-affectation-a2");
            QTest::mouseClick(fiche->Button1, Qt::LeftButton);
        });
        const std::string avant = Etat();
        ASSERT_TRUE(Ouvrir(entree("CmdAffecterNiveauA2Automatique"), "", true));
        EXPECT_NE(apercu.find("/2"), std::string::npos) << apercu;
        EXPECT_EQ(Etat(), avant);
    }
    // the automatic opinion at 0 points: every pupil with points gets the favourable opinion
    std::vector<uint8_t> avisAttendus;
    for (uint32_t eleve : eleves) {
        StockageAllerAuRecord(UniteEleves().Table(), eleve);
        TNoteCumul points = 0, maximum = 0;
        CalculerPointsExamenEleve(points, maximum);
        avisAttendus.push_back(NoteCumulEstCode(points) || !NoteEstNumerique(TNote(points & 0xFFFF)) ? 0 : 1);
    }
    {
        test::Repondeur<TFicheAffectationAutoMaitriseBrevet> r([&](TFicheAffectationAutoMaitriseBrevet* fiche) {
            fiche->SeuilMaitrise->setFocus();
            QTest::keyClick(fiche->SeuilMaitrise, Qt::Key_Home);
            test::SauverImage(fiche, "brevet-superviseur-affectation-avis");
            QTest::mouseClick(fiche->BtnValider, Qt::LeftButton);
        });
        ASSERT_TRUE(Ouvrir(entree("CmdAffecterAvisBrevetAutomatique"), "", true));
    }
    EXPECT_EQ(Valeurs(LireAvisBrevetEleveCourant), avisAttendus);
    EXPECT_EQ(SeuilAvisBrevet(), 0u);

    // the ministry's file from the export screen, beside where its save window proposes it
    std::string fichier;
    {
        test::Repondeur<TFicheIDNB2008> ecran([&](TFicheIDNB2008* f) {
            {
                test::Repondeur<TFicheEnregistrerSousCommente> r([&](TFicheEnregistrerSousCommente* fiche) {
                    fiche->EditNomFichier->setText("ESSAI.Txt");
                    test::SauverImage(fiche, "brevet-superviseur-export");
                    QTest::mouseClick(fiche->BtnEnregistrerSous, Qt::LeftButton);
                    fichier = fiche->EditRepertoire->text().toStdString() + "/ESSAI.Txt";
                });
                QTest::mouseClick(f->BoutonParcourir, Qt::LeftButton);
                TournerJusquAOisivete();
            }
            test::SauverImage(f, "brevet-superviseur-ecran-export");
            messages.clear();
            QTest::mouseClick(f->BtnExporter, Qt::LeftButton);
        });
        ASSERT_TRUE(Ouvrir(entree("CmdExporterNotanet"), "", true));
    }
    ASSERT_FALSE(fichier.empty());
    const std::string attendu =
        "1111111111A|101|12.00|\r\n1111111111A|102|24.00|\r\n1111111111A|114|MS|\r\n1111111111A|115|MS|\r\n1111111111A|TOT|36.00|\r\n"
        "2222222222B|101|12.00|\r\n2222222222B|102|24.00|\r\n2222222222B|114|MS|\r\n2222222222B|115|MS|\r\n2222222222B|TOT|36.00|\r\n";
    EXPECT_EQ(Lire(fichier), attendu);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(TraduireCle("TvlIDNBExportAReussi")), std::string::npos);
    EXPECT_NE(messages[0].find(" 2 "), std::string::npos) << messages[0];

    // the simulations: the results tab's page, with the classes list at its left, no window of their own
    ASSERT_TRUE(Ouvrir(entree("CmdSimulations"), "", true));
    EXPECT_EQ(FicheSimulations(), nullptr);
    EXPECT_EQ(OngletCourant, kOngletResultats);
    EXPECT_EQ(PageResultatsCourante, kPageResultatsSimulation + 1);
    ASSERT_NE(FicheAffichageResultatSimulation, nullptr);
    EXPECT_EQ(SousVueSimulation(), 1);
    ASSERT_NE(FicheListeClasses(), nullptr);
    EXPECT_TRUE(FicheListeClasses()->isVisible());
    EXPECT_LT(FicheListeClasses()->geometry().right(), FicheAffichageResultatSimulation->PanelResultatSimulation->geometry().left());
    test::SauverImage(f, "brevet-superviseur-simulations");
    TournerJusquAOisivete();

    // saved, closed, opened again
    const std::string etat = Etat();
    EnregistrerBase(0);
    TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(Reouvrir(kSuperviseurBrevet));
    EXPECT_EQ(Etat(), etat);
    EXPECT_EQ(Valeurs(LireEvaluationB2IEleveCourant), (std::vector<uint8_t>{1, 1}));
    EXPECT_EQ(Valeurs(LireEvaluationA2EleveCourant), (std::vector<uint8_t>{1, 1}));
}

} // namespace
} // namespace tvl
