// The import source chooser from the real main window on a copy of the demonstration base, the user
// logged in through the login window: opened from the exchanges menu, its folders clicked in the
// tree, the former absence module's plan drawn with its found and missing files and the button
// judged; the module's folder imported, the base saved, closed and opened again with the absence
// and the history entry; the folder remembered for the next opening. A user who is not an
// administrator finds the commands greyed.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileSystemModel>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "FenetreDemoEssai.h"
#include "dialogs/Attente.h"
#include "controls/Ecran.h"
#include "controls/ParametresSession.h"
#include "controls/RegistreCoquille.h"
#include "foundation/DateHeure.h"
#include "imports/ChoixSourceImport.h"
#include "imports/FicheMessageConstruireBaseVyx.h"
#include "imports/ListePlanImport.h"
#include "timetable/ImportVyx.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiDBase.h"
#include "tables/LectureDBase.h"
#include "tables/TvlInformationBase.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/MouvementsAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "MenusEssai.h"

namespace tvl {
namespace {

using csiLignes = std::vector<std::vector<std::string>>;

class ChoixSourceImportFenetre : public essai_demo::FenetreSurDemo {
public:
    void SetUp() override {
        sessionAvant_ = LireParametreSession(kSessionBaseTVL);
        sessionCoba_ = LireParametreSession(kSessionCOBA);
    }
    void TearDown() override {
        EcrireParametreSession(kSessionBaseTVL, sessionAvant_);
        EcrireParametreSession(kSessionCOBA, sessionCoba_);
        FenetreSurDemo::TearDown();
    }

    std::string Dossier(const char* nom) const {
        QDir().mkpath(dossier.filePath(nom));
        return QDir::toNativeSeparators(dossier.filePath(nom)).toStdString();
    }
    static void Ecrire(const std::string& chemin, const std::vector<uint8_t>& o) {
        QFile f(QString::fromStdString(chemin));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin;
        f.write(reinterpret_cast<const char*>(o.data()), qint64(o.size()));
    }

    // The module's files as a module set up like the open base wrote them: its constants and
    // holidays, a reason, one absence of a pupil of the base on an open morning; the exemptions
    // and follow-ups empty. Without the constants when asked.
    void ModuleDeLaBase(const std::string& d, bool constantes) {
        const GrilleLibelles g = GrilleCourante();
        const CalendrierBase c = LireCalendrier();
        std::vector<essai::dbfChamp> champs = {{"HEUREPJ", 'N', 4}, {"PLACEPH", 'N', 4}, {"PREMDATE", 'D', 8},
                                               {"PREMHEURE", 'C', 5}, {"PLMIJOUR", 'N', 4}};
        std::string heure;
        RecupererLibelleHeureDebut(0, heure);
        std::vector<std::string> v = {std::to_string(g.HeuresParJour), std::to_string(g.PlacesParHeure),
                                      FormaterDateHeure("yyyymmdd", c.PremierJour), heure, std::to_string(g.PremierePlaceApresMidi)};
        for (int j = 0; j < 7; ++j) {
            champs.push_back({"DEMIJ" + std::to_string(j) + "M", 'N', 1});
            champs.push_back({"DEMIJ" + std::to_string(j) + "AM", 'N', 1});
            v.push_back(std::to_string(c.DemiJournees[size_t(2 * j)]));
            v.push_back(std::to_string(c.DemiJournees[size_t(2 * j + 1)]));
        }
        for (int j = 0; j < 7; ++j) {
            champs.push_back({"JOUROUV" + std::to_string(j), 'N', 1});
            v.push_back(std::to_string(g.JoursOuvres[size_t(j)]));
        }
        if (constantes) {
            ASSERT_NO_FATAL_FAILURE(Ecrire(d + "/TVL_CONSTANTE.DBF", essai::dbfOctets(champs, {v})));
        }
        csiLignes feries;
        std::vector<std::pair<double, double>> jours;
        JoursFeriesParcourir(
            [](void* p) {
                static_cast<std::vector<std::pair<double, double>>*>(p)->emplace_back(JourFerieCourant().DateDebut, JourFerieCourant().DateFin);
                return false;
            },
            &jours);
        for (const auto& [debut, fin] : jours)
            feries.push_back({std::to_string(jours.size()), FormaterDateHeure("yyyymmdd", debut), FormaterDateHeure("yyyymmdd", fin)});
        ASSERT_NO_FATAL_FAILURE(
            Ecrire(d + "/TVL_JOURFERIE.DBF", essai::dbfOctets({{"NBJFERIE", 'N', 3}, {"DATEDEB", 'D', 8}, {"DATEFIN", 'D', 8}}, feries)));
        ASSERT_NO_FATAL_FAILURE(Ecrire(d + "/TVL_MOTIFABS.DBF",
                                       essai::dbfOctets({{"LIBELLE", 'C', 28}, {"CODE", 'C', 2}, {"COULEUR", 'C', 10}, {"SANTE", 'N', 1},
                                                         {"RECEVABLE", 'N', 1}, {"HE", 'N', 1}},
                                                        {{"VENU DU MODULE", "VM", "255", "0", "1", "0"}})));
        // a pupil whose name the module's code page writes as the base does
        std::string nom, prenom, naissance;
        ParcourirNumeros(UniteEleves().Table(), [&] {
            const Eleve& e = EleveCourant();
            const std::string n = e.Nom.Texte(), p = e.Prenom.Texte();
            const bool ascii = std::all_of(n.begin(), n.end(), [](char x) { return x > ' ' && x < 127; }) &&
                               std::all_of(p.begin(), p.end(), [](char x) { return x > ' ' && x < 127; });
            if (!ascii || n.empty() || p.empty() || e.DateNaissance == 0) return false;
            nom = n, prenom = p, naissance = FormaterDateHeure("yyyymmdd", e.DateNaissance);
            eleve_ = StockageNumeroRecordCourant(UniteEleves().Table());
            return true;
        });
        ASSERT_NE(eleve_, 0u);
        uint32_t place = 0;
        for (double jour = c.PremierJour + 14; jour < c.PremierJour + 60 && place == 0; ++jour) {
            const uint32_t p = ConvertirDateEnPlace(jour);
            if (EstPlaceOuvree(p) && EstPlaceOuvree(p + 1) && !EleveAbsentEntre(p, p + 2)) place = p;
        }
        ASSERT_NE(place, 0u);
        placeAbsence_ = place;
        ASSERT_NO_FATAL_FAILURE(Ecrire(
            d + "/TVL_ABSENCE.DBF",
            essai::dbfOctets({{"NOMEL", 'C', 25}, {"PRENOMEL", 'C', 25}, {"DATENAIS", 'D', 8}, {"NATIO", 'C', 13}, {"PLACEDEB", 'N', 6},
                              {"PLACEFIN", 'N', 6}, {"LIBMOTIF", 'C', 28}, {"DJBUL", 'N', 5}, {"SANTE", 'N', 1}, {"RECEV", 'N', 1},
                              {"HE", 'N', 1}, {"REGLEE", 'N', 1}, {"SEL", 'N', 1}, {"SMSSEL", 'N', 1}},
                             {{nom, prenom, naissance, "", std::to_string(place), std::to_string(place + 1), "VENU DU MODULE", "1", "0", "0",
                               "0", "0", "0", "0"}})));
        ASSERT_NO_FATAL_FAILURE(Ecrire(d + "/TVL_RETARD.DBF", essai::dbfOctets({{"NOMEL", 'C', 25}, {"PRENOMEL", 'C', 25},
                                                                                 {"DATENAIS", 'D', 8}, {"NATIO", 'C', 13},
                                                                                 {"PLACE", 'N', 6}, {"LIBMOTIF", 'C', 28}},
                                                                                {})));
        ASSERT_NO_FATAL_FAILURE(Ecrire(d + "/TVL_DISPENSE.DBF", essai::dbfOctets({{"NOMEL", 'C', 25}, {"LIBMAT", 'C', 30}}, {})));
        ASSERT_NO_FATAL_FAILURE(Ecrire(d + "/TVL_SUIVIS.DBF", essai::dbfOctets({{"NOMEL", 'C', 25}}, {})));
    }
    // The pupil has an absence that meets those places.
    bool EleveAbsentEntre(uint32_t debut, uint32_t fin) const {
        bool trouve = false;
        ParcourirNumeros(UniteAbsences().Table(), [&] {
            const Absence& a = AbsenceCourante();
            if (a.Eleve == eleve_ && a.PlaceDebut < fin && a.PlaceFin > debut) trouve = true;
            return trouve;
        });
        return trouve;
    }
    static std::vector<std::string> Historique() {
        std::vector<std::string> textes;
        InformationsBaseParcourir(
            [](void* d) {
                const InformationBase& r = InformationBaseCourante();
                static_cast<std::vector<std::string>*>(d)->push_back(std::to_string(r.Genre) + " " + r.Texte.Texte());
                return false;
            },
            &textes);
        return textes;
    }

    // The menu opened on the menu bar with the mouse; the command's item.
    static QAction* Item(const char* id, QMenu** ouvert, const char* menu = kMenuEchanges) {
        QAction* a = ::essai_demo::OuvrirMenuDeCommande(menu, id, ouvert);
        EXPECT_TRUE(*ouvert && (*ouvert)->isVisible());
        EXPECT_NE(a, nullptr) << id;
        return a;
    }
    // The command chosen with the mouse; the loop runs (the dialog's answerer does its work) until idle.
    static void Commande(const char* id, const char* menu = kMenuEchanges) {
        QMenu* m = nullptr;
        QAction* a = Item(id, &m, menu);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << id;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        essai_coquille::TournerJusquAOisivete();
    }
    // The folder's row clicked in the tree, once the tree has read its parent.
    static void CliquerDossier(TFicheBasesGEP1* f, const std::string& chemin) {
        auto* modele = static_cast<QFileSystemModel*>(f->ShellTreeView1->model());
        const QModelIndex i = modele->index(QString::fromStdString(chemin));
        ASSERT_TRUE(i.isValid()) << chemin;
        f->ShellTreeView1->expand(i.parent());
        f->ShellTreeView1->scrollTo(i);
        TVL_ATTENDRE_QUE(f->ShellTreeView1->visualRect(i).isValid());
        ASSERT_TRUE(f->ShellTreeView1->visualRect(i).isValid());
        QTest::mouseClick(f->ShellTreeView1->viewport(), Qt::LeftButton, {}, f->ShellTreeView1->visualRect(i).center());
        TVL_ATTENDRE_QUE(f->RepertoireSelectionne() == chemin);
        ASSERT_EQ(f->RepertoireSelectionne(), chemin);
    }
    // The heading's cell of that column clicked in the plan list.
    static void CliquerRubrique(TFicheBasesGEP1* f, const std::string& cle, int colonne) {
        const auto& r = f->Plan().Rubriques;
        for (size_t i = 0; i < r.size(); ++i)
            if (r[i].Nom == TraduireCle(cle.c_str())) {
                QTest::mouseClick(f->ListFichiers, Qt::LeftButton, {}, f->ListFichiers->Cellule(i, colonne).center());
                return;
            }
        ADD_FAILURE() << cle;
    }
    static std::string Texte(QLabel* l) { return win::FromQString(l->text()); }

    std::string sessionAvant_, sessionCoba_;
    uint32_t eleve_ = 0;
    uint32_t placeAbsence_ = 0;
};

} // namespace

// The module's folder reached by clicking in the tree: an empty folder and one without the
// constants leave the button disabled; the whole module enables it; a heading unticked and ticked
// again; the import run from the button, its report shown, the absence and the history entry kept
// across a save and a new opening; the next opening starts in the module's folder.
TEST_F(ChoixSourceImportFenetre, ModuleImporteDepuisLeMenu) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const std::string racine = Dossier("sources"), vide = Dossier("sources/vide"), sans = Dossier("sources/sansconstantes"),
                      module = Dossier("sources/module");
    ASSERT_NO_FATAL_FAILURE(ModuleDeLaBase(sans, false));
    ASSERT_NO_FATAL_FAILURE(ModuleDeLaBase(module, true));
    EcrireParametreSession(kSessionBaseTVL, racine);
    const uint32_t absencesAvant = AbsencesNombre();
    const std::string qui = CodeUtilisateurCourant;
    int vus = 0;
    {
    test::Repondeur<TFicheBasesGEP1> r([&](TFicheBasesGEP1* f) {
        ++vus;
        EXPECT_EQ(f->Mode(), 7);
        EXPECT_EQ(f->windowTitle(), win::ToQString(TraduireCle("EcnBaseGEP1ImporterAbsence")));
        EXPECT_EQ(f->RepertoireSelectionne(), racine) << "opened on the folder remembered for the mode";
        ASSERT_NO_FATAL_FAILURE(CliquerDossier(f, vide));
        EXPECT_EQ(Texte(f->LabelTitre), vide);
        EXPECT_EQ(f->Plan().Rubriques.size(), 8u);
        EXPECT_EQ(f->Plan().FichiersTrouves, 0u);
        EXPECT_FALSE(f->BoutonCharger->isEnabled());
        EXPECT_TRUE(f->LabelBasePartielle->isVisible());
        EXPECT_FALSE(f->LabelBaseTrouvee->isVisible());
        test::SauverImage(f, "choix-source-module-dossier-vide-" + qui);

        ASSERT_NO_FATAL_FAILURE(CliquerDossier(f, sans));
        EXPECT_EQ(f->Plan().FichiersTrouves, 6u);
        EXPECT_FALSE(f->BoutonCharger->isEnabled()) << "without the constants nothing starts";
        EXPECT_EQ(Texte(f->LabelBasePartielle), TraduireCle("EcnBaseGEP1DonneeEssentielleManque"));
        test::SauverImage(f, "choix-source-module-sans-constantes-" + qui);

        ASSERT_NO_FATAL_FAILURE(CliquerDossier(f, module));
        EXPECT_EQ(f->Plan().FichiersTrouves, 7u) << "every file but the letters, the text messages and the lateness reasons";
        EXPECT_TRUE(f->BoutonCharger->isEnabled());
        EXPECT_TRUE(f->LabelBaseTrouvee->isVisible());
        EXPECT_FALSE(f->LabelBasePartielle->isVisible());
        test::SauverImage(f, "choix-source-module-complet-" + qui);

        // the constants cannot be left out; another heading can, and comes back
        ASSERT_NO_FATAL_FAILURE(CliquerRubrique(f, "ImpPlanModuleConstantes", 0));
        EXPECT_TRUE(f->Plan().Rubriques[0].Choisie);
        ASSERT_NO_FATAL_FAILURE(CliquerRubrique(f, "ImpPlanModuleSuivis", 0));
        EXPECT_FALSE(f->Plan().Rubriques[7].Choisie);
        EXPECT_TRUE(f->BoutonCharger->isEnabled());
        test::SauverImage(f, "choix-source-module-suivis-decoche-" + qui);
        ASSERT_NO_FATAL_FAILURE(CliquerRubrique(f, "ImpPlanModuleSuivis", 0));
        EXPECT_TRUE(f->Plan().Rubriques[7].Choisie);

        messages.clear();
        QTest::mouseClick(f->BoutonCharger, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(Commande("CmdImporterAbsencesModule"));
    TVL_ATTENDRE_QUE(vus == 1);
    ASSERT_EQ(vus, 1);
    TVL_ATTENDRE_QUE(!FicheBasesGEP1 || !FicheBasesGEP1->isVisible());
    ASSERT_TRUE(!FicheBasesGEP1 || !FicheBasesGEP1->isVisible());
    }
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find(TraduireCle("TvlImportAbsenceReussi")), std::string::npos) << messages.back();
    EXPECT_EQ(AbsencesNombre(), absencesAvant + 1);
    EXPECT_TRUE(EleveAbsentEntre(placeAbsence_, placeAbsence_ + 2));
    const auto historique = Historique();
    EXPECT_EQ(std::count(historique.begin(), historique.end(), "0 3"), 1);
    EXPECT_EQ(LireParametreSession(kSessionBaseTVL), module);

    ASSERT_NO_FATAL_FAILURE(Commande("CmdEnregistrer", "MenuFichier"));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(AbsencesNombre(), absencesAvant + 1);
    EXPECT_TRUE(EleveAbsentEntre(placeAbsence_, placeAbsence_ + 2));
    const auto relu = Historique();
    EXPECT_EQ(std::count(relu.begin(), relu.end(), "0 3"), 1);

    // opened again: in the module's folder, whose plan is drawn at once; cancelled, nothing runs
    test::Repondeur<TFicheBasesGEP1> annule([&](TFicheBasesGEP1* f) {
        ++vus;
        EXPECT_EQ(f->RepertoireSelectionne(), module);
        EXPECT_TRUE(f->BoutonCharger->isEnabled());
        QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(Commande("CmdImporterAbsencesModule"));
    TVL_ATTENDRE_QUE(vus == 2);
    ASSERT_EQ(vus, 2);
    EXPECT_EQ(AbsencesNombre(), absencesAvant + 1);
}

// The outside absence program's movements (mode 8): the folder clicked, its one file found, the
// import run from the button; the absence kept across a save and a new opening, the file written
// back processed; the same folder imported again adds nothing.
TEST_F(ChoixSourceImportFenetre, MouvementsDuProgrammeAbsences) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const std::string racine = Dossier("coba"), vide = Dossier("coba/vide"), mvt = Dossier("coba/mvt"), module = Dossier("coba/module");
    ASSERT_NO_FATAL_FAILURE(ModuleDeLaBase(module, true)); // picks the pupil and a free open morning
    const double jour = ConvertirPlaceEnDate(placeAbsence_);
    const uint32_t creneau = placeAbsence_ - ConvertirDateEnPlace(jour) + 1;
    const auto eleve = LireEnregistrement<Eleve>(eleve_);
    ASSERT_TRUE(eleve);
    ASSERT_NO_FATAL_FAILURE(Ecrire(mvt + "/COBA_MVT.DBF",
                                   essai::dbfOctets({{"ID_MVT", 'N', 8}, {"DATE_MVT", 'D', 8}, {"HEURE_MVT", 'C', 12}, {"ID_PROF", 'N', 8},
                                                     {"ID_ELEVE", 'N', 8}, {"ID_SDEB", 'N', 8}, {"ID_SFIN", 'N', 8}, {"TYPE", 'C', 1},
                                                     {"HEURE_RET", 'C', 12}, {"TRAITE", 'N', 1}},
                                                    {{"41", FormaterDateHeure("yyyymmdd", jour), "", "0", std::to_string(eleve->Ident),
                                                      std::to_string(creneau), std::to_string(creneau + 1), "A", "", "0"}})));
    EcrireParametreSession(kSessionCOBA, racine);
    const uint32_t absencesAvant = AbsencesNombre();
    const std::string qui = CodeUtilisateurCourant;
    int vus = 0;
    {
        test::Repondeur<TFicheBasesGEP1> r([&](TFicheBasesGEP1* f) {
            ++vus;
            EXPECT_EQ(f->Mode(), 8);
            EXPECT_EQ(f->RepertoireSelectionne(), racine);
            ASSERT_NO_FATAL_FAILURE(CliquerDossier(f, vide));
            EXPECT_FALSE(f->BoutonCharger->isEnabled());
            ASSERT_NO_FATAL_FAILURE(CliquerDossier(f, mvt));
            ASSERT_EQ(f->Plan().Rubriques.size(), 1u);
            EXPECT_EQ(f->Plan().FichiersTrouves, 1u);
            EXPECT_TRUE(f->BoutonCharger->isEnabled());
            test::SauverImage(f, "choix-source-mouvements-absences-" + qui);
            messages.clear();
            QTest::mouseClick(f->BoutonCharger, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(Commande("CmdImporterMouvementsARD"));
        TVL_ATTENDRE_QUE(vus == 1);
        ASSERT_EQ(vus, 1);
    }
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), TraduireCle("TvlImportAbsenceUneAbsImportee") + "\r\n" + TraduireCle("TvlImportAbsenceAucunRetImporte"));
    EXPECT_EQ(AbsencesNombre(), absencesAvant + 1);
    EXPECT_TRUE(EleveAbsentEntre(placeAbsence_, placeAbsence_ + 2));
    EXPECT_EQ(LireParametreSession(kSessionCOBA), mvt);
    FichierDBase relu;
    ASSERT_TRUE(relu.Ouvrir(mvt + "/COBA_MVT.DBF")) << relu.Erreur();
    relu.Parcourir([](const FichierDBase& e) {
        EXPECT_EQ(e.LireNombre("TRAITE"), 1);
        return true;
    });
    EXPECT_TRUE(QFile::exists(QString::fromStdString(mvt + "/COBA_MVT.BAK")));

    ASSERT_NO_FATAL_FAILURE(Commande("CmdEnregistrer", "MenuFichier"));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(AbsencesNombre(), absencesAvant + 1);

    // again from the folder remembered: the processed movement is passed over
    test::Repondeur<TFicheBasesGEP1> encore([&](TFicheBasesGEP1* f) {
        ++vus;
        EXPECT_EQ(f->RepertoireSelectionne(), mvt);
        messages.clear();
        QTest::mouseClick(f->BoutonCharger, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(Commande("CmdImporterMouvementsARD"));
    TVL_ATTENDRE_QUE(vus == 2);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), TexteBilanImportAbsences(0, 0));
    EXPECT_EQ(AbsencesNombre(), absencesAvant + 1);
}

// The timetable product's import on a folder of its files holding the timetable's calendar and
// courses only: nothing chosen, the label asks for data; the timetable ticked, its plan is drawn
// with the present files in black and the missing ones in red, the button enabled with files
// missing; every heading unticked, nothing is selected and the button is disabled.
TEST_F(ChoixSourceImportFenetre, PlanDuProduitDessine) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const std::string vyx = LireParametreSession(kSessionBaseVyx);
    const std::string cas = QDir::toNativeSeparators(QString(TVL_DONNEES_EDT) + "/v14").toStdString();
    EcrireParametreSession(kSessionBaseVyx, cas);
    int vus = 0;
    // the product's notice first, its button goes on to the chooser
    test::Repondeur<TFicheMessageConstruireBaseVyx> avis([](TFicheMessageConstruireBaseVyx* m) {
        QTest::mouseClick(m->BtnValiderConstruire, Qt::LeftButton);
    });
    test::Repondeur<TFicheBasesGEP1> r([&](TFicheBasesGEP1* f) {
        ++vus;
        EXPECT_EQ(f->RepertoireSelectionne(), cas);
        EXPECT_TRUE(f->Plan().Vide());
        EXPECT_EQ(Texte(f->LabelBasePartielle), TraduireCle("EcnBaseGEP1CochezDonneesAImporter"));
        EXPECT_FALSE(f->BoutonCharger->isEnabled());
        EXPECT_TRUE(f->DateImportVYX->isVisible()) << "the product's version 14 dates its export";
        EXPECT_FALSE(f->DateImportVYX->isEnabled());
        QTest::mouseClick(f->CBVyx[0], Qt::LeftButton, {}, QPoint(8, f->CBVyx[0]->height() / 2));
        EXPECT_EQ(ImportVyx().DonneesAImporter, 0x21u) << "the timetable brings the teachers' absences with it";
        EXPECT_TRUE(f->DateImportVYX->isEnabled());
        ASSERT_FALSE(f->Plan().Vide());
        EXPECT_EQ(f->Plan().FichiersTrouves, 8u) << "the precisions are not listed for the version 14";
        // the teachers' absences' headings first, then the timetable's
        EXPECT_EQ(f->Plan().Rubriques.front().Categorie, 5);
        const auto& rubriques = f->Plan().Rubriques;
        const auto constantes = std::find_if(rubriques.begin(), rubriques.end(), [](const RubriquePlan& x) {
            return x.Nom == TraduireCle("ImportVyxGroupeConstantes");
        });
        ASSERT_NE(constantes, rubriques.end());
        EXPECT_EQ(constantes->Categorie, 0);
        EXPECT_FALSE(constantes->Incomplete());
        EXPECT_EQ(rubriques.back().Obligatoires.size(), 5u) << "the courses' five files";
        EXPECT_TRUE(f->BoutonCharger->isEnabled());
        EXPECT_TRUE(f->LabelBasePartielle->isVisible());
        EXPECT_EQ(Texte(f->LabelBasePartielle), TraduireCle("EcnBaseGEP1CertainsFichiersSontManquants"));
        test::SauverImage(f, "choix-source-mode5-plan-" + CodeUtilisateurCourant);
        for (size_t i = 0; i < f->Plan().Rubriques.size(); ++i)
            QTest::mouseClick(f->ListFichiers, Qt::LeftButton, {}, f->ListFichiers->Cellule(i, 0).center());
        EXPECT_EQ(Texte(f->LabelBasePartielle), TraduireCle("EcnBaseGEP1AucuneDonneeSelectionnee"));
        EXPECT_FALSE(f->BoutonCharger->isEnabled());
        test::SauverImage(f, "choix-source-mode5-rien-choisi-" + CodeUtilisateurCourant);
        QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(Commande("CmdImporterDonneesVyx"));
    TVL_ATTENDRE_QUE(vus == 1);
    ASSERT_EQ(vus, 1);
    EcrireParametreSession(kSessionBaseVyx, vyx);
}

// The timetable products' modes in a folder without their files: the title and button of each;
// the button stays disabled, the label asks for data, then says files are missing once a box is
// ticked.
TEST_F(ChoixSourceImportFenetre, ModesDesProduitsSansFichiers) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    struct Cas {
        const char* Commande;
        uint8_t Mode;
        const char* Titre;
        const char* Bouton;
        bool Boites;
    };
    const Cas cas[] = {{"CmdConstruireBaseVYX", 2, "EcnBaseGEP1ConstruireBaseVyx", "EcnBaseGEP1Construire", false},
                       {"CmdConstruireBaseDm", 3, "EcnBaseGEP1ConstruireUneBaseDepuisDm", "EcnBaseGEP1Construire", false},
                       {"CmdImporterDonneesVyx", 5, "EcnBaseGEP1ImporterDonneesVyx", "EcnBaseGEP1Valider", true},
                       {"CmdImporterDonneesDm", 6, "EcnBaseGEP1ImporterDonneesDm", "EcnBaseGEP1Valider", true}};
    test::Repondeur<TFicheMessageConstruireBaseVyx> avis([](TFicheMessageConstruireBaseVyx* m) {
        QTest::mouseClick(m->BtnValiderConstruire, Qt::LeftButton);
    });
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Commande);
        int vus = 0;
        test::Repondeur<TFicheBasesGEP1> r([&](TFicheBasesGEP1* f) {
            ++vus;
            EXPECT_EQ(f->Mode(), c.Mode);
            EXPECT_EQ(f->windowTitle(), win::ToQString(TraduireCle(c.Titre)));
            EXPECT_EQ(f->BoutonCharger->text(), win::ToQString(TraduireCle(c.Bouton)));
            EXPECT_FALSE(f->BoutonCharger->isEnabled());
            EXPECT_EQ(f->PanelFondCBVyx->isVisible(), c.Boites);
            EXPECT_EQ(f->Plan().FichiersTrouves, 0u);
            if (c.Boites) {
                EXPECT_EQ(Texte(f->LabelBasePartielle), TraduireCle("EcnBaseGEP1CochezDonneesAImporter"));
                EXPECT_EQ(f->CBVyx[3]->isVisible(), c.Mode == 5) << "the planning product has no teachers to bring";
                QTest::mouseClick(f->CBVyx[1], Qt::LeftButton, {}, QPoint(8, f->CBVyx[1]->height() / 2));
                EXPECT_EQ(ImportVyx().DonneesAImporter, 0x02u);
                EXPECT_EQ(Texte(f->LabelBasePartielle), TraduireCle("EcnBaseGEP1CertainsFichiersSontManquants"));
                EXPECT_FALSE(f->BoutonCharger->isEnabled());
            } else {
                EXPECT_EQ(ImportVyx().DonneesAImporter, 0x40u);
            }
            test::SauverImage(f, std::string("choix-source-mode") + std::to_string(c.Mode) + "-" + CodeUtilisateurCourant);
            QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(Commande(c.Commande));
        TVL_ATTENDRE_QUE(vus == 1);
        ASSERT_EQ(vus, 1);
        EXPECT_EQ(ImportVyx().DonneesAImporter, 0u) << "cleared with the dialog";
        EXPECT_EQ(ImportVyx().TypeImport, kImportAucun);
    }
}

// An office user with every right of his group but not an administrator finds the commands greyed:
// the imports, the outside absence program's exchange and the school-life dBase exports.
TEST_F(ChoixSourceImportFenetre, CommandesGriseesHorsAdministrateur) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({}, 1280, 800));
    QMenu* m = nullptr;
    for (const char* id : {"CmdConstruireBaseVYX", "CmdConstruireBaseDm", "CmdImporterDonneesVyx", "CmdImporterDonneesDm",
                           "CmdImporterAbsencesModule", "CmdImporterMouvementsARD", "CmdExporterDonneesARD",
                           "CmdExporterVieScolaireDBase", "CmdExporterAbsencesNonRegleesDBase", "CmdExporterAppreciationsDBase",
                           "CmdExporterCahiersDeTextesDBase"}) {
        QAction* a = Item(id, &m);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->isEnabled()) << id;
        if (std::string(id) == "CmdImporterAbsencesModule") {
            QPixmap p = f->grab();
            {
                QPainter peintre(&p);
                peintre.drawPixmap(f->mapFromGlobal(m->mapToGlobal(QPoint(0, 0))), m->grab());
            }
            p.save(essai::DossierArtefacts() + "/choix-source-menu-" + QString::fromStdString(CodeUtilisateurCourant) + ".png", "PNG");
        }
        QTest::keyClick(m, Qt::Key_Escape);
        essai_coquille::TournerJusquAOisivete();
    }
}

} // namespace tvl
