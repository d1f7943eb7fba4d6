// The older administrative database's import in the running program, with the mouse: Échanges >
// "Importer des données depuis GEP..." is offered to the supervisor (an administrator in
// modification mode) and neither to consultation nor to an office user without the administrator's
// rights; an administrator picks the folder in the chooser's tree, ticks "Importer les nouveaux
// professeurs" and validates: the teachers are there after a save and a new opening, and the same
// folder a second time adds none. Each user is made on the users screen and logged in through the
// login window.
#include <gtest/gtest.h>

#include <QFileSystemModel>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "MenusEssai.h"
#include "controls/Ecran.h"
#include "controls/ParametresSession.h"
#include "dialogs/Attente.h"
#include "foundation/DateHeure.h"
#include "dialogs/FicheAssistantConstructionBase.h"
#include "dialogs/FicheCorrespondanceEleve.h"
#include "dialogs/FicheCorrespondanceSequence.h"
#include "foundation/Times.h"
#include "foundation/ValeursNotes.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSequences.h"
#include "dialogs/FicheMAJClassePostImport.h"
#include "dialogs/FicheMessageTransfert.h"
#include "imports/common/FicheMAJElevesPostImportGEP.h"
#include "imports/ChoixSourceImport.h"
#include "imports/administratif/TvlGep.h"
#include "imports/common/ImpBilanImport.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/FichierBasePourTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"
#include "tables/TvlInformationBase.h"

namespace tvl {
namespace {

const std::string kDossierGep = TVL_DONNEES_GEP "/ecole/annee";
const std::string kDossierElevesGep = TVL_DONNEES_GEP "/eleves/annee";
const std::vector<std::string> kProfesseursGep = {"DUPONT Marie", "DURAND Eve", "LEROY Anne", "MARTIN Paul"};
constexpr ::essai::CompteEssai kAdministrateurGep{"AG", "ADMIN"};
constexpr ::essai::CompteEssai kBureauGep{"BG", "BUREAU"};
constexpr ::essai::CompteEssai kLecteurGep{"LG", "LIRE"};

// The folder clicked with the mouse in the chooser's tree, as the user reaches it.
void CliquerDossierGep(TFicheBasesGEP1* f, const std::string& dossier) {
    auto* modele = static_cast<QFileSystemModel*>(f->ShellTreeView1->model());
    const QModelIndex i = modele->index(QString::fromStdString(dossier));
    ASSERT_TRUE(i.isValid());
    f->ShellTreeView1->expand(i.parent());
    f->ShellTreeView1->scrollTo(i);
    TVL_ATTENDRE_QUE(f->ShellTreeView1->visualRect(i).isValid());
    QTest::mouseClick(f->ShellTreeView1->viewport(), Qt::LeftButton, {}, f->ShellTreeView1->visualRect(i).center());
    TVL_ATTENDRE_QUE(f->RepertoireSelectionne() == dossier);
}

class ImportGepFenetre : public essai_demo::FenetreSurDemo {
protected:
    ::essai::GardeCrochet<EcransPourImportGep> ecrans_{EcransImportGep};
    std::string sessionAvant_ = LireParametreSession(kSessionBaseGEP);
    ~ImportGepFenetre() override { EcrireParametreSession(kSessionBaseGEP, sessionAvant_); }

    // The three users made on the users screen: an administrator, an office user in a modification
    // group of his own and a reader in a consultation group; then that one logged in through the
    // login window and the window opened.
    void OuvrirCompte(const ::essai::CompteEssai& compte, int largeur, int hauteur) {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurGep, "Administrateur"},
                                                                 {kBureauGep, "Bureau", "Bureau"},
                                                                 {kLecteurGep, "Lecteur", "Lecture", {}, {}, true}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(compte, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(largeur, hauteur));
    }

    static bool Offerte(const char* id) {
        QMenu* m = nullptr;
        QAction* a = ::essai_demo::OuvrirMenuDeCommande(kMenuEchanges, id, &m);
        essai_coquille::TournerJusquAOisivete();
        const bool offerte = m && m->isVisible() && a && a->isVisible() && a->isEnabled();
        if (QApplication::activePopupWidget()) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        essai_coquille::TournerJusquAOisivete();
        return offerte;
    }

    // How many teachers of the folder the base holds, each by name and first name.
    static int ProfesseursDuDossier() {
        int n = 0;
        UniteProfesseurs().Parcourir(0, [&] {
            const std::string nom = ProfesseurCourant().Nom.Texte() + " " + ProfesseurCourant().Prenom.Texte();
            n += int(std::count(kProfesseursGep.begin(), kProfesseursGep.end(), nom));
            return false;
        });
        return n;
    }

    // The chooser opened from the menu: the folder clicked in its tree, the box of the new teachers
    // ticked, its picture kept, Valider clicked; the report's rows.
    std::vector<std::string> ImporterParLeMenu(const std::string& image, const std::string& dossierGep = kDossierGep, int boite = 5) {
        return ImporterParLeMenuAvec(image, dossierGep, {boite});
    }
    std::vector<std::string> ImporterParLeMenuAvec(const std::string& image, const std::string& dossierGep, std::vector<int> boites) {
        std::vector<std::string> bilan;
        EcransImportGep.AfficherBilan = [&](const std::vector<LigneBilanImprimee>& lignes) {
            for (const LigneBilanImprimee& l : lignes) bilan.push_back(win::Cp1252ToUtf8(l.Texte));
        };
        bool vu = false;
        test::Repondeur<TFicheBasesGEP1> r([&](TFicheBasesGEP1* f) {
            if (vu) return;
            vu = true;
            EXPECT_EQ(f->Mode(), 4);
            ASSERT_NO_FATAL_FAILURE(CliquerDossierGep(f, dossierGep));
            for (int boite : boites) {
                QCheckBox* b = f->CBGEP[boite];
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
                EXPECT_TRUE(b->isChecked()) << boite;
            }
            EXPECT_TRUE(f->BoutonCharger->isEnabled());
            if (!image.empty()) test::SauverImage(f, "import-gep-menu-" + image);
            QTest::mouseClick(f->BoutonCharger, Qt::LeftButton, {}, f->BoutonCharger->rect().center());
        });
        EXPECT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, "CmdImporterDonneesGEP"));
        essai_coquille::TournerJusquAOisivete();
        TVL_ATTENDRE_QUE(!FicheBasesGEP1 || !FicheBasesGEP1->isVisible());
        EXPECT_TRUE(vu);
        return bilan;
    }
};


// What the tables of an import hold, record by record, byte for byte.
std::vector<std::string> TablesImportGep() {
    std::vector<std::string> v;
    TUniteTable* unites[] = {&UniteEleves(),   &UniteResponsables(),        &UniteTelephones(),           &UniteRelationsMatiereEleve(),
                             &UniteRelationsGroupeEleve(), &UniteRelationsClasseEleve(), &UniteProfesseurs(), &UniteClasses(),
                             &UniteGroupes(),  &UniteMatieres(),            &UniteServices()};
    for (TUniteTable* u : unites) {
        const uint32_t taille = u->Description().TailleMemoire;
        u->Parcourir(0, [&] {
            v.emplace_back(std::to_string(u->IndexRegistre()) + ":" + std::string(reinterpret_cast<const char*>(u->Tampon()), taille));
            return false;
        });
    }
    return v;
}

// The name of a class (record number), empty for none.
std::string NomClasseGep(uint32_t classe) {
    std::string nom;
    if (classe && StockageAllerAuRecord(UniteClasses().Table(), classe)) nom = ClasseCourante().Nom.Texte();
    return nom;
}

// The options of both years of the pupil (record number).
uint32_t EleveCompterOptionsDe(uint32_t eleve) {
    uint32_t n = 0;
    SurEleve(eleve, [&] { n = EleveCompterOptions(1) + EleveCompterOptions(0); });
    return n;
}

// The pupils of the base of that name and first name, as "record number" lines.
std::vector<uint32_t> ElevesNommesGep(const std::string& nom, const std::string& prenom) {
    std::vector<uint32_t> v;
    ParcourirNumeros(UniteEleves().Table(), [&] {
        if (EleveCourant().Nom.Texte() == nom && EleveCourant().Prenom.Texte() == prenom && !EleveEstHistorique()) v.push_back(NumeroEleveCourant());
        return false;
    });
    return v;
}

// The new pupils of the folder for the administrator, from Échanges, on the demonstration base
// that already holds a pupil under another name with Lina's national number and one with Hugo's GEP
// number: the class the base lacks is not made (the question answered by its close button); the
// matching screen shows both, Lina accepted, Hugo refused with the mouse; the screen of the new
// pupils lists those made and is closed by its button. Saved and opened again: the accepted pupil
// took the file's name on his own record, the refused one was made beside the base's, the brother
// and sister share their guardians.
TEST_F(ImportGepFenetre, NouveauxElevesParLeMenuAvecLaCorrespondance) {
    ASSERT_NO_FATAL_FAILURE(OuvrirCompte(kAdministrateurGep, 1280, 800));
    uint32_t classe = 0;
    ParcourirNumeros(UniteClasses().Table(), [&] {
        if (ClasseCourante().Nom.Longueur) classe = StockageNumeroRecordCourant(UniteClasses().Table());
        return classe != 0;
    });
    ASSERT_NE(classe, 0u);
    ASSERT_TRUE(CreerEleve("MORO", "Lina", classe, EncoderDate(2014, 2, 2)));
    const uint32_t identMoro = EleveCourant().Ident;
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::NumeroNational, "987654321ZZ"));
    ASSERT_TRUE(CreerEleve("PETITJEAN", "Hugo", classe, 40000));
    const uint32_t identPetitjean = EleveCourant().Ident;
    ASSERT_TRUE(ModifierNumeroGEPEleve("1003-0751234A"));
    int questions = 0;
    test::Repondeur<TFicheMessageTransfert> question([&](TFicheMessageTransfert* q) {
        ++questions;
        QTest::mouseClick(q->BtnFermer, Qt::LeftButton);
    });
    std::vector<std::string> propositions;
    test::Repondeur<TFicheCorrespondanceEleve> correspondance([&](TFicheCorrespondanceEleve* c) {
        QTableWidget* t = c->Liste;
        for (int l = 0; l < t->rowCount(); ++l) propositions.push_back(vcl::QStringToAnsi(t->item(l, 1)->text()) + " / " + vcl::QStringToAnsi(t->item(l, 5)->text()));
        for (int l = 0; l < t->rowCount(); ++l)
            if (t->item(l, 1)->text() == "PETIT")
                QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(l, TFicheCorrespondanceEleve::kColonneOuiNon)).center());
        test::SauverImage(c, "import-gep-correspondance-eleves-administrateur");
        QTest::mouseClick(c->BtnValider, Qt::LeftButton);
    });
    std::vector<std::string> nouveaux;
    test::Repondeur<TFicheMAJElevesPostImportGEP> miseAJour([&](TFicheMAJElevesPostImportGEP* m) {
        for (int l = 0; l < m->ListeNouveauxEleves->rowCount(); ++l) nouveaux.push_back(vcl::QStringToAnsi(m->ListeNouveauxEleves->item(l, 0)->text()));
        test::SauverImage(m, "import-gep-nouveaux-eleves-administrateur");
        QTest::mouseClick(m->BtnValider, Qt::LeftButton);
    });
    const std::vector<std::string> bilan = ImporterParLeMenu("nouveaux-eleves-administrateur", kDossierElevesGep, 2);
    if (HasFatalFailure()) return;
    EXPECT_EQ(questions, 1) << "asked once, for the class 5Z";
    EXPECT_EQ(propositions, (std::vector<std::string>{"MOREAU / MORO", "PETIT / PETITJEAN"}));
    EXPECT_EQ(nouveaux, (std::vector<std::string>{"BERNARD Emma", "BERNARD Lucas", "DUPONT Alice", "PETIT Hugo"}));
    std::string rapport;
    for (const auto& l : bilan) rapport += l + "\n";
    EXPECT_NE(rapport.find("AUTRECLASSE Leo : la classe 5Z n'existe pas dans la base"), std::string::npos) << rapport;

    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuFichier", "CmdEnregistrer"));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false)) << (messages.empty() ? "" : messages.back());
    essai_coquille::TournerJusquAOisivete();
    const std::vector<uint32_t> lina = ElevesNommesGep("MOREAU", "Lina");
    ASSERT_EQ(lina.size(), 1u);
    EXPECT_EQ(EleveIdentParHandle(lina[0]), identMoro) << "the accepted proposal renames the base pupil";
    EXPECT_TRUE(ElevesNommesGep("MORO", "Lina").empty());
    ASSERT_EQ(ElevesNommesGep("PETIT", "Hugo").size(), 1u);
    EXPECT_NE(EleveHandleParIdent(identPetitjean), 0u) << "the refused proposal's base pupil stays";
    const std::vector<uint32_t> lucas = ElevesNommesGep("BERNARD", "Lucas"), emma = ElevesNommesGep("BERNARD", "Emma");
    ASSERT_EQ(lucas.size(), 1u);
    ASSERT_EQ(emma.size(), 1u);
    uint32_t responsablesLucas = 0, responsablesEmma = 0;
    SurEleve(lucas[0], [&] { responsablesLucas = EleveCourant().Responsables; });
    SurEleve(emma[0], [&] { responsablesEmma = EleveCourant().Responsables; });
    EXPECT_NE(responsablesLucas, 0u);
    EXPECT_EQ(responsablesLucas, responsablesEmma) << "brother and sister share their guardians";
    int entrees = 0;
    InformationsBaseParcourir(
        [](void* d) {
            const InformationBase& i = InformationBaseCourante();
            *static_cast<int*>(d) += i.Genre == 1 && i.Texte.Texte() == "1";
            return false;
        },
        &entrees);
    EXPECT_EQ(entrees, 1);
}

// The pupils' update for the administrator, from Échanges, on the demonstration base that holds
// two pupils of the folder in its class 6A: the class and group screen shows Hugo's move to 6B and
// the groups the folder gives them, every change ticked and validated with the mouse. Saved and opened again:
// the pupils carry their GEP number, their guardians (one record each pair) and their options, the
// move is made, one history entry "2"; the same folder again proposes no change.
TEST_F(ImportGepFenetre, MiseAJourDesElevesParLeMenu) {
    ASSERT_NO_FATAL_FAILURE(OuvrirCompte(kAdministrateurGep, 1280, 800));
    uint32_t classe = 0;
    ParcourirNumeros(UniteClasses().Table(), [&] {
        if (ClasseCourante().Nom.Longueur) classe = StockageNumeroRecordCourant(UniteClasses().Table());
        return classe != 0;
    });
    ASSERT_NE(classe, 0u);
    ASSERT_TRUE(CreerEleve("BERNARD", "Lucas", classe, EncoderDate(2014, 3, 2)));
    ASSERT_TRUE(CreerEleve("PETIT", "Hugo", classe, EncoderDate(2014, 7, 7)));
    bool oui = false;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        return int((boutons & mbOK) ? vcl::mrOk : (boutons & mbOui) && oui ? vcl::mrYes : vcl::mrNo);
    };
    std::vector<std::string> changements;
    test::Repondeur<TFicheMAJClassePostImport> ecran([&](TFicheMAJClassePostImport* c) {
        for (int r = 0; r < c->Liste->rowCount(); ++r) changements.push_back(win::Cp1252ToUtf8(c->TexteLigne(r)));
        QTest::mouseClick(c->BtnToutSelectionner, Qt::LeftButton);
        test::SauverImage(c, "import-gep-maj-changements-administrateur");
        oui = true;
        QTest::mouseClick(c->BtnValider, Qt::LeftButton);
        oui = false;
    });
    ImporterParLeMenu("maj-eleves-administrateur", kDossierElevesGep, 3);
    if (HasFatalFailure()) return;
    std::string vus;
    for (const std::string& c : changements) vus += c + "\n";
    EXPECT_NE(vus.find("BERNARD Lucas"), std::string::npos) << vus;
    EXPECT_NE(vus.find("PETIT Hugo"), std::string::npos) << vus;
    EXPECT_NE(vus.find("Classe 6B"), std::string::npos) << vus;
    EXPECT_NE(vus.find("Groupe ANG6"), std::string::npos) << vus;

    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuFichier", "CmdEnregistrer"));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false)) << (messages.empty() ? "" : messages.back());
    essai_coquille::TournerJusquAOisivete();
    const std::vector<uint32_t> lucas = ElevesNommesGep("BERNARD", "Lucas"), hugo = ElevesNommesGep("PETIT", "Hugo");
    ASSERT_EQ(lucas.size(), 1u);
    ASSERT_EQ(hugo.size(), 1u);
    Eleve l{}, h{};
    SurEleve(lucas[0], [&] { l = EleveCourant(); });
    SurEleve(hugo[0], [&] { h = EleveCourant(); });
    EXPECT_EQ(l.NumeroGEP, 1001u);
    EXPECT_EQ(l.CodeGEP.Texte(), "0751234A");
    EXPECT_NE(l.Responsables, 0u);
    EXPECT_NE(h.Responsables, 0u);
    EXPECT_NE(l.Responsables, h.Responsables) << "two pairs of guardians";
    EXPECT_GE(EleveCompterOptionsDe(lucas[0]), 2u);
    const double premier = FichierBaseTables.LireCalendrier().PremierJour;
    // from the date of 6B's last test, as the move is dated
    EXPECT_EQ(NomClasseGep(LireClasseEleveALaDate(hugo[0], premier + 364)), "6B");
    int entrees = 0;
    InformationsBaseParcourir(
        [](void* d) {
            const InformationBase& i = InformationBaseCourante();
            *static_cast<int*>(d) += i.Genre == 1 && i.Texte.Texte() == "2";
            return false;
        },
        &entrees);
    EXPECT_EQ(entrees, 1);

    changements.clear();
    ImporterParLeMenu("", kDossierElevesGep, 3);
    EXPECT_TRUE(changements.empty()) << "the moves are made: " << changements.size();
}

// Each kind of data of the pupils' and teachers' folder alone, then all together, on the
// demonstration base for the administrator, each ticked with the mouse and run twice: the first
// run records one history entry per kind, the second journals nothing and leaves every table as
// the first left it. The screens answer as a user who changes nothing: the class question by its
// close button, the matching and the class and group screen validated as shown, the screen of the
// new pupils closed by its button.
TEST_F(ImportGepFenetre, ChaqueDonneeSeuleEtToutesEnsembleDeuxFois) {
    ASSERT_NO_FATAL_FAILURE(OuvrirCompte(kAdministrateurGep, 1280, 800));
    test::Repondeur<TFicheMessageTransfert> question([](TFicheMessageTransfert* q) { QTest::mouseClick(q->BtnFermer, Qt::LeftButton); });
    test::Repondeur<TFicheCorrespondanceEleve> correspondance([](TFicheCorrespondanceEleve* c) { QTest::mouseClick(c->BtnValider, Qt::LeftButton); });
    // the class and group screen asks before it applies what is ticked: Yes, as shown
    bool oui = false;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        return int((boutons & mbOK) ? vcl::mrOk : (boutons & mbOui) && oui ? vcl::mrYes : vcl::mrNo);
    };
    test::Repondeur<TFicheMAJClassePostImport> changements([&](TFicheMAJClassePostImport* c) {
        oui = true;
        QTest::mouseClick(c->BtnValider, Qt::LeftButton);
        oui = false;
    });
    test::Repondeur<TFicheMAJElevesPostImportGEP> nouveaux([](TFicheMAJElevesPostImportGEP* m) { QTest::mouseClick(m->BtnValider, Qt::LeftButton); });
    struct Cas {
        const char* Nom;
        std::vector<int> Boites;
        std::vector<std::string> Historique;
    };
    const Cas cas[] = {{"nouveaux eleves", {2}, {"1"}},
                       {"mise a jour des eleves", {3}, {"2"}},
                       {"nouveaux professeurs", {5}, {"6"}},
                       {"mise a jour des professeurs", {6}, {"3"}},
                       {"toutes", {2, 3, 5, 6}, {"1", "2", "6", "3"}}};
    const auto historique = [] {
        std::vector<std::string> h;
        InformationsBaseParcourir(
            [](void* d) {
                const InformationBase& i = InformationBaseCourante();
                if (i.Genre == 1) static_cast<std::vector<std::string>*>(d)->push_back(i.Texte.Texte());
                return false;
            },
            &h);
        return h;
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const size_t avant = historique().size();
        ImporterParLeMenuAvec("", kDossierElevesGep, c.Boites);
        if (HasFatalFailure()) return;
        const std::vector<std::string> h = historique();
        ASSERT_EQ(h.size(), avant + c.Historique.size());
        // entries of the same moment are walked in the order of their texts
        std::vector<std::string> nouvelles(h.begin() + long(avant), h.end()), attendues = c.Historique;
        std::sort(nouvelles.begin(), nouvelles.end());
        std::sort(attendues.begin(), attendues.end());
        EXPECT_EQ(nouvelles, attendues);
        const std::vector<std::string> tables = TablesImportGep();
        int journalises = 0;
        {
            ::essai::GardeCrochet<OperationsReseauTables> garde(ReseauTables);
            const auto signaler = ReseauTables.Signaler;
            ReseauTables.Signaler = [&](uint8_t operation, int32_t index, uint32_t cle) {
                // the history entry of the run is the only write expected
                if (index != UniteInformationsBase().IndexRegistre()) ++journalises;
                signaler(operation, index, cle);
            };
            ImporterParLeMenuAvec("", kDossierElevesGep, c.Boites);
        }
        EXPECT_EQ(journalises, 0);
        EXPECT_TRUE(TablesImportGep() == tables) << "the second run changed a table";
        EXPECT_EQ(historique().size(), avant + 2 * c.Historique.size());
    }
}

} // namespace

// The administrator in modification is offered the import; the reader of a consultation group is
// not.
TEST_F(ImportGepFenetre, OfferteALAdministrateurEnModificationSeulement) {
    ASSERT_NO_FATAL_FAILURE(OuvrirCompte(kAdministrateurGep, 1024, 700));
    ASSERT_TRUE(AdministrationEcrans.EstAdministrateur());
    EXPECT_TRUE(Offerte("CmdImporterDonneesGEP")) << "the administrator";
    ASSERT_TRUE(FermerBaseApresConfirmation());
    const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
    connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
    ASSERT_TRUE(connexion_->Connecter(kLecteurGep, [] { return ConnecterEtChoisirModeAcces({}); }));
    ASSERT_TRUE(OuvrirBase(Base(), false));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(AdministrationEcrans.AccesConsultation());
    EXPECT_FALSE(Offerte("CmdImporterDonneesGEP")) << "in consultation";
}

// An office user in modification mode, in a group of his own with the rights the screen gives a new
// group, is not an administrator: the import is not offered.
TEST_F(ImportGepFenetre, PasOfferteAUnUtilisateurDuBureau) {
    ASSERT_NO_FATAL_FAILURE(OuvrirCompte(kBureauGep, 1024, 700));
    ASSERT_FALSE(AdministrationEcrans.EstAdministrateur());
    ASSERT_FALSE(AdministrationEcrans.AccesConsultation()) << "in modification";
    EXPECT_FALSE(Offerte("CmdImporterDonneesGEP")) << CodeUtilisateurCourant;
}

// The new teachers of the folder come in, for the administrator, through the chooser, one history entry "6"; saved and
// opened again they are there; the same folder again adds no teacher.
TEST_F(ImportGepFenetre, NouveauxProfesseursParLeMenuPuisUneSecondeFois) {
    ASSERT_NO_FATAL_FAILURE(OuvrirCompte(kAdministrateurGep, 1280, 800));
    ASSERT_EQ(ProfesseursDuDossier(), 0);
    const std::vector<std::string> bilan = ImporterParLeMenu("administrateur");
    if (HasFatalFailure()) return;
    EXPECT_EQ(ProfesseursDuDossier(), 4) << essai_coquille::MessagesVus(messages);
    std::string rapport;
    for (const auto& l : bilan) rapport += l + "\n";
    EXPECT_NE(rapport.find("Professeurs : "), std::string::npos) << rapport;
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuFichier", "CmdEnregistrer"));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false)) << (messages.empty() ? "" : messages.back());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(ProfesseursDuDossier(), 4);
    int entrees = 0;
    InformationsBaseParcourir(
        [](void* d) {
            const InformationBase& i = InformationBaseCourante();
            *static_cast<int*>(d) += i.Genre == 1 && i.Texte.Texte() == "6";
            return false;
        },
        &entrees);
    EXPECT_EQ(entrees, 1);
    ImporterParLeMenu("");
    if (HasFatalFailure()) return;
    EXPECT_EQ(ProfesseursDuDossier(), 4) << "a second import adds no teacher";
}

std::string LignesConstructionGep(const std::vector<std::string>& v) {
    std::string t;
    for (const auto& l : v) t += l + "\n";
    return t;
}

// The name of a record of a table through one of its fields, "-" for none.
template <class R, class C> std::string NomConstructionGep(const TUniteTable& unite, uint32_t n, C R::*champ) {
    if (!n) return "-";
    const auto r = LireEnregistrement<R>(unite, n);
    return r ? win::Cp1252ToUtf8(((*r).*champ).Texte()) : "?";
}

// What a construction leaves in the base, as sorted readable lines: teachers, classes, services,
// pupils with their class, options and guardians' record, tests and marks, and the absences and
// lateness counted.
std::vector<std::string> ConstructionGepLisible() {
    std::vector<std::string> v;
    UniteProfesseurs().Parcourir(0, [&] {
        if (ProfesseurCourant().Nom.Longueur) v.push_back("professeur " + win::Cp1252ToUtf8(ProfesseurCourant().Nom.Texte() + " " + ProfesseurCourant().Prenom.Texte()));
        return false;
    });
    UniteClasses().Parcourir(0, [&] {
        if (ClasseCourante().Nom.Longueur) v.push_back("classe " + win::Cp1252ToUtf8(ClasseCourante().Nom.Texte()));
        return false;
    });
    UniteServices().Parcourir(0, [&] {
        const Service s = ServiceCourant();
        if (!s.Principal) return false;
        v.push_back("service " + NomConstructionGep<Matiere>(UniteMatieres(), s.Matiere, &Matiere::Code) + " " +
                    NomConstructionGep<Professeur>(UniteProfesseurs(), s.Professeur, &Professeur::Nom) + " " +
                    (s.Groupe ? NomConstructionGep<Groupe>(UniteGroupes(), s.Groupe, &Groupe::Nom) : NomConstructionGep<Classe>(UniteClasses(), s.Classe, &Classe::Nom)));
        return false;
    });
    std::vector<uint32_t> eleves;
    ParcourirNumeros(UniteEleves().Table(), [&] {
        if (!EleveEstHistorique()) eleves.push_back(NumeroEleveCourant());
        return false;
    });
    for (uint32_t e : eleves) {
        std::string ligne;
        SurEleve(e, [&] {
            std::string classes;
            LireClasseEleveCourantEntreDates(classes, 0, 1e7);
            ligne = "eleve " + win::Cp1252ToUtf8(EleveCourant().Nom.Texte() + " " + EleveCourant().Prenom.Texte()) + " classe " +
                    win::Cp1252ToUtf8(classes) + " responsables " + std::to_string(EleveCourant().Responsables);
        });
        v.push_back(ligne + " options " + std::to_string(EleveCompterOptionsDe(e)));
    }
    // a sub-service's subject is a sub-subject: "MATHS.Ecrit"
    const auto matiere = [](const Service& s) {
        if (s.Principal) return NomConstructionGep<Matiere>(UniteMatieres(), s.Matiere, &Matiere::Code);
        const auto sous = LireEnregistrement<SousMatiere>(UniteSousMatieres(), s.Matiere);
        return sous ? NomConstructionGep<Matiere>(UniteMatieres(), sous->Matiere, &Matiere::Code) + "." + win::Cp1252ToUtf8(sous->Libelle.Texte())
                    : std::string("?");
    };
    UniteServices().Parcourir(0, [&] {
        const Service s = ServiceCourant();
        if (!s.Principal) v.push_back("sous-service " + matiere(s) + " " + NomConstructionGep<Classe>(UniteClasses(), s.Classe, &Classe::Nom));
        return false;
    });
    UniteTableDevoirs().Parcourir(0, [&] {
        const Devoir d = DevoirEnCours();
        const auto s = LireEnregistrement<Service>(UniteServices(), d.Service);
        v.push_back("devoir " + (s ? matiere(*s) : std::string("?")) + " " +
                    FormaterDateHeure("yyyy-mm-dd", d.Date) + " coef " + NoteEnTexte(d.Coefficient, false, false));
        return false;
    });
    UniteNotesDEleve().Parcourir(0, [&] {
        const NoteDEleve n = NoteDEleveCourante();
        const auto e = LireEnregistrement<tvl::Eleve>(UniteEleves(), n.Eleve);
        const auto d = LireEnregistrement<Devoir>(UniteTableDevoirs(), n.Devoir);
        const auto s = d ? LireEnregistrement<Service>(UniteServices(), d->Service) : std::nullopt;
        v.push_back("note " + (e ? win::Cp1252ToUtf8(e->Nom.Texte() + " " + e->Prenom.Texte()) : std::string("?")) + " " +
                    (s ? matiere(*s) : std::string("?")) + " " +
                    NoteEnTexte(n.Note, false, false));
        return false;
    });
    v.push_back("absences " + std::to_string(AbsencesNombre()) + " retards " + std::to_string(RetardsNombre()));
    std::string jours, demiJournees;
    for (uint8_t j : FichierBaseTables.GrilleHeures().JoursOuvres) jours += j ? '1' : '0';
    for (uint8_t d : FichierBaseTables.LireCalendrier().DemiJournees) demiJournees += d ? '1' : '0';
    v.push_back("jours ouvres " + jours + " demi-journees " + demiJournees);
    std::sort(v.begin(), v.end());
    return v;
}

// The administrator builds a new base from the older administrative database's whole folder: Fichier >
// the construction assistant, its first way chosen with the mouse, the folder clicked in the
// chooser's tree, Valider; the class the files lack is not made, the hour
// sequence the grid cannot place is dragged over two places on the matching screen and validated;
// the base is saved under the name given. Saved, closed and opened again, it holds the folder's
// staff, classes, services, pupils (the brother and sister with one guardians' record), options,
// tests, marks ("12.5" read as 12,50), absences, and as open days the weekdays its calendar file
// works (Monday to Friday; Saturday, open in a new base, closed), Wednesday afternoon closed.
TEST_F(ImportGepFenetre, ConstructionParLAssistantEnregistreeEtRouverte) {
    ASSERT_NO_FATAL_FAILURE(OuvrirCompte(kAdministrateurGep, 1280, 800));
    const char separateur = SeparateurDecimal;
    SeparateurDecimal = ',';
    struct RemettreSeparateur {
        char c;
        ~RemettreSeparateur() { SeparateurDecimal = c; }
    } remettre{separateur};
    const std::string nouvelle = dossier.filePath("ConstruiteGep.TVL").toStdString();
    // the hook points into this test's frame: the program's comes back when it ends
    ::essai::GardeCrochet<CoquillePourDonnees> coquille{CoquilleDonnees};
    CoquilleDonnees.ChoisirFichierEnregistrement = [&](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(nouvelle);
    };
    std::vector<std::string> bilan;
    EcransImportGep.AfficherBilan = [&](const std::vector<LigneBilanImprimee>& lignes) {
        for (const LigneBilanImprimee& l : lignes) bilan.push_back(win::Cp1252ToUtf8(l.Texte));
    };
    ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(texte);
        return int(vcl::mrYes);
    };
    bool assistantVu = false;
    test::Repondeur<TFicheAssistantConstructionBase> assistant([&](TFicheAssistantConstructionBase* a) {
        if (assistantVu) return;
        assistantVu = true;
        ASSERT_TRUE(a->RBConstructionGEP->isEnabled()) << "the way is offered";
        QTest::mouseClick(a->RBConstructionGEP, Qt::LeftButton, {}, QPoint(8, a->RBConstructionGEP->height() / 2));
        EXPECT_TRUE(a->RBConstructionGEP->isChecked());
        EXPECT_EQ(a->VoieChoisie(), kVoieGEP);
        test::SauverImage(a, "assistant-construction-gep-administrateur");
        QTest::mouseClick(a->BtnConstruire, Qt::LeftButton);
    });
    const std::string kDossierNotesGep = TVL_DONNEES_GEP "/notes/annee";
    bool choixVu = false;
    test::Repondeur<TFicheBasesGEP1> choix([&](TFicheBasesGEP1* f) {
        if (choixVu) return;
        choixVu = true;
        EXPECT_EQ(f->Mode(), 1);
        ASSERT_NO_FATAL_FAILURE(CliquerDossierGep(f, kDossierNotesGep));
        EXPECT_TRUE(f->BoutonCharger->isEnabled());
        test::SauverImage(f, "import-gep-construction-assistant-administrateur");
        QTest::mouseClick(f->BoutonCharger, Qt::LeftButton, {}, f->BoutonCharger->rect().center());
    });
    int questions = 0;
    test::Repondeur<TFicheMessageTransfert> question([&](TFicheMessageTransfert* q) {
        ++questions;
        QTest::mouseClick(q->BtnFermer, Qt::LeftButton);
    });
    int32_t premiere = -1;
    bool apparie = false;
    test::Repondeur<TFicheCorrespondanceSequence> sequences([&](TFicheCorrespondanceSequence* fiche) {
        if (apparie) return;
        apparie = true;
        premiere = ChercherPlaceDeLibelle("10h00");
        if (premiere < 0) premiere = 4;
        ASSERT_EQ(fiche->ListeSequence->rowCount(), 1);
        EXPECT_EQ(fiche->TexteCellule(0, 0), "X1");
        QTableWidget* l = fiche->ListeSequence;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0, 0)).center());
        QWidget* g = fiche->GrilleSequence;
        QTest::mousePress(g, Qt::LeftButton, {}, fiche->CentrePlace(premiere));
        QTest::mouseMove(g, fiche->CentrePlace(premiere + 1));
        QTest::mouseRelease(g, Qt::LeftButton, {}, fiche->CentrePlace(premiere + 1));
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(fiche->PlacesEnVert(), (std::vector<int32_t>{premiere, premiere + 1}));
        test::SauverImage(fiche, "import-gep-construction-sequences-administrateur");
        QTest::mouseClick(fiche->BtnValider, Qt::LeftButton);
    });
    messages.clear();
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuFichier", kCmdAssistantConstruction));
    essai_coquille::TournerJusquAOisivete();
    TVL_ATTENDRE_QUE(!FicheBasesGEP1 || !FicheBasesGEP1->isVisible());
    ASSERT_TRUE(assistantVu);
    ASSERT_TRUE(choixVu);
    EXPECT_TRUE(apparie);
    ASSERT_TRUE(BaseChargee()) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(AvecExtension(CheminBase, ".TVL"), nouvelle) << essai_coquille::MessagesVus(messages);
    const std::vector<std::string> construite = ConstructionGepLisible();
    std::string rapport;
    for (const auto& l : bilan) rapport += l + "\n";
    ASSERT_FALSE(rapport.empty());
    const std::string lisible = LignesConstructionGep(construite);
    // the class 5Z the files lack is not made: Leo stays without a class, and the report says it
    EXPECT_EQ(questions, 0) << "a construction asks nothing about it";
    EXPECT_EQ(lisible, LignesConstructionGep({"absences 3 retards 3",
                                              "classe 6A",
                                              "classe 6B",
                                              "devoir ANG 2027-01-15 coef 1,00",
                                              "devoir FRANC 2026-11-05 coef 1,00",
                                              "devoir MATHS 2026-10-01 coef 1,00",
                                              "devoir MATHS 2026-10-02 coef 2,50",
                                              "devoir MATHS.Ecrit 2026-10-06 coef 1,00",
                                              "eleve AUTRECLASSE Leo classe  responsables 0 options 0",
                                              "eleve BERNARD Emma classe 6B responsables 1 options 1",
                                              "eleve BERNARD Lucas classe 6A responsables 1 options 3",
                                              "eleve DUPONT Alice classe 6A responsables 0 options 0",
                                              "eleve MOREAU Lina classe 6A responsables 2 options 1",
                                              "eleve PETIT Hugo classe 6B responsables 2 options 0",
                                              "jours ouvres 1111100 demi-journees 11111011110000",
                                              "note BERNARD Emma FRANC 11,00",
                                              "note BERNARD Emma MATHS 8,00",
                                              "note BERNARD Lucas ANG 15,75",
                                              "note BERNARD Lucas MATHS 12,50",
                                              "note BERNARD Lucas MATHS.Ecrit 14,00",
                                              "note DUPONT Alice MATHS Abs",
                                              "professeur DUPONT Marie",
                                              "professeur DURAND Eve",
                                              "professeur LEROY Anne",
                                              "professeur MARTIN Paul",
                                              "service ANG LEROY ANG6",
                                              "service FRANC DUPONT 6A",
                                              "service FRANC DUPONT 6B",
                                              "service MATHS MARTIN 6A",
                                              "service MATHS MARTIN 6B",
                                              "sous-service FRANC.Oral 6A",
                                              "sous-service MATHS.Ecrit 6A"}));
    for (const char* attendu : {"Absences et retards : 6 créés", "Notes : 6 créés", "Devoirs : 5 créés", "Professeurs : 4 créés",
                                "AUTRECLASSE Leo : la classe 5Z n'est pas dans les fichiers de la base GEP, élève créé sans classe."})
        EXPECT_NE(rapport.find(attendu), std::string::npos) << attendu << "\n" << rapport;
    EXPECT_EQ(PremierePlaceSequence("X1"), premiere);

    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuFichier", "CmdEnregistrer"));
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(nouvelle, false)) << (messages.empty() ? "" : messages.back());
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(LignesConstructionGep(ConstructionGepLisible()), LignesConstructionGep(construite));
    EXPECT_EQ(PremierePlaceSequence("X1"), premiere);
    const std::vector<uint32_t> lucas = ElevesNommesGep("BERNARD", "Lucas"), emma = ElevesNommesGep("BERNARD", "Emma");
    ASSERT_EQ(lucas.size(), 1u);
    ASSERT_EQ(emma.size(), 1u);
    uint32_t responsablesLucas = 0, responsablesEmma = 0;
    SurEleve(lucas[0], [&] { responsablesLucas = EleveCourant().Responsables; });
    SurEleve(emma[0], [&] { responsablesEmma = EleveCourant().Responsables; });
    EXPECT_NE(responsablesLucas, 0u);
    EXPECT_EQ(responsablesLucas, responsablesEmma) << "brother and sister share their guardians";
    EXPECT_GT(EleveCompterOptionsDe(lucas[0]) + EleveCompterOptionsDe(emma[0]), 0u) << "the folder's options";
}

} // namespace tvl
