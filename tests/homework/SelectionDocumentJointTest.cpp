// The dialog of an entry's attached files and links, opened as the entry screen and the work list
// open it, worked by a logged-in teacher with the mouse and the keys: the teacher's documents of one
// nature listed by the period and the filters, the target's ticked; ticks and unticks written on
// closing, with the question before a document's only link goes; files created up to the size
// limit and links only with an accepted prefix; a document linked elsewhere deleted after the
// question that names those entries. The base is checked once saved and opened again. Pictures in
// build/test-artifacts.
#include <gtest/gtest.h>

#include "../tables/EssaiCours.h"
#include "UtilisateursEssai.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "basefile/ChargementBase.h"
#include "basefile/CreationBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/VclDialogue.h"
#include "dialogs/RepondeurSaisie.h"
#include "foundation/DateHeure.h"
#include "homework/SelectionDocumentJoint.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/CatalogueTables.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"

using namespace tvl;

namespace {

TFicheSelectionDocumentJoint* FicheDJ() { return FicheSelectionDocumentJoint; }
TVyxStringList* ListeDJ() { return FicheDJ()->ListeDocuments->Liste; }

QPoint CentreDJ(int col, int row) {
    vcl::TRect r;
    ListeDJ()->RectangleCellule(col, row, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}
void CliquerDJ(int col, int row) { QTest::mouseClick(ListeDJ()->Client(), Qt::LeftButton, {}, CentreDJ(col, row)); }
void DoubleCliquerDJ(int col, int row) { QTest::mouseDClick(ListeDJ()->Client(), Qt::LeftButton, {}, CentreDJ(col, row)); }
void CliquerBoutonSelectionDocument(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
void CocherCase(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }

// "label" or "label*" (ticked) of every row, in row order.
std::vector<std::string> LignesDJ() {
    std::vector<std::string> v;
    TFicheSelectionDocumentJoint* f = FicheDJ();
    for (int rang = 1; rang <= f->NombreLignes(); ++rang) {
        const uint32_t n = StockageRecordALaPosition(f->Lignes, uint32_t(rang), 1);
        LigneDocumentJointSelection l{};
        StockageLireRecord(f->Lignes, n, &l, sizeof l);
        v.push_back(l.Libelle.Texte() + (l.Coche ? "*" : ""));
    }
    return v;
}

// The grid row of the listed document with that label.
int LigneDJ(const std::string& libelle) {
    const std::vector<std::string> v = LignesDJ();
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == libelle || v[i] == libelle + "*") return int(i) + ListeDJ()->FixedRows();
    return 0;
}

void Ecrire(const std::string& chemin, size_t taille) {
    std::ofstream f(chemin, std::ios::binary);
    f << std::string(taille, 'x');
}

class SelectionDocumentJoint_ : public ::testing::Test {
protected:
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<CoquillePourDonnees> gardeDonnees{CoquilleDonnees};
    essai::GardeCrochet<FichierBasePourDonnees> gardeFichier{FichierBaseDonnees};
    essai::GardeCrochet<OuverturePourChargement> gardeChargement{OuvertureChargement};
    essai::GardeCrochet<OuverturePourEcriture> gardeEcriture{OuvertureEcriture};
    essai::GardeCrochet<ControlesPourDonnees> gardeControles{ControlesDonnees};
    QTemporaryDir dossier{QDir::tempPath() + "/tavelin-XXXXXX"};
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion;
    std::vector<std::string> messages;
    std::vector<int> reponses; // the answers to the next questions, then Yes
    std::string chemin;
    uint32_t dupont = 0;
    uint32_t e1 = 0, e2 = 0, e3 = 0, e4 = 0;
    uint32_t identDupont = 0, identE1 = 0, identE2 = 0, identE3 = 0;
    double dateE1 = 0;

    static uint32_t UnCours(uint32_t classe, uint32_t matiere, uint32_t place, uint32_t professeur) {
        Cours r{};
        r.Classe = classe;
        r.Matiere = matiere;
        r.Place = place;
        r.Duree = 1;
        r.Quinzaine = 2;
        for (int32_t w = 1; w <= 40; ++w) r.Semaines.Ajouter(w);
        EXPECT_TRUE(CoursCreer(r));
        const uint32_t cours = CoursNumeroCourant();
        EXPECT_TRUE(CreerRelationCoursProfesseur(cours, professeur));
        return cours;
    }
    static uint32_t UneEntree(const std::string& titre, uint32_t cours, int32_t semaine) {
        EXPECT_TRUE(CreerCahierDeTexte(titre, cours, essai::Semaines({semaine})));
        return CahierDeTexteNumeroCourant();
    }
    static double DateEntree(uint32_t entree) {
        TPositionSauvee garde(UniteCahiersDeTexte().Table());
        EXPECT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), entree));
        uint32_t cahier = 0, matiere = 0, niveau = 0, groupe = 0, classe = 0;
        double date = 0;
        CahierDeTexteInfosCours(cahier, matiere, niveau, date, groupe, classe);
        return date;
    }
    std::string Fichier(const std::string& nom, size_t taille) {
        const std::string c = dossier.filePath(QString::fromStdString(nom)).toStdString();
        Ecrire(c, taille);
        return c;
    }
    uint32_t UnDocument(uint8_t nature, const std::string& libelle, const std::vector<uint32_t>& entrees) {
        DocumentJoint d{};
        d.Nature = nature;
        d.Libelle.Affecter(libelle);
        d.Adresse.Affecter(nature == kNatureDocumentFichier ? Fichier(libelle + ".pdf", 100) : libelle);
        d.Professeur = dupont;
        EXPECT_TRUE(AjouterDocumentJoint(d, 0, entrees.front(), true, 0)) << libelle;
        const uint32_t document = StockageNumeroRecordCourant(UniteDocumentsJoints().Table());
        for (size_t i = 1; i < entrees.size(); ++i) EXPECT_TRUE(CreerRelationDocumentJointTAF(document, 0, entrees[i]));
        return document;
    }

    // Maths in 6A on Tuesday (the target E1, week 3, and E4, week 10) and on Thursday (E2, week 2);
    // French in 5B on Monday (E3, week 3). Dupont's files: "Consignes" on E1 only, "Exercices" on E1
    // and E3, "Fractions" on E2, "Poeme" on E3, "Geometrie" on E4; a link on E1.
    void SetUp() override {
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            if (reponses.empty()) return int(vcl::mrYes);
            const int r = reponses.front();
            reponses.erase(reponses.begin());
            return r;
        };
        ControlesDonnees.AfficherMessage = [this](const std::string& texte, const std::string&) { messages.push_back(texte); };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // a year from Monday 31 August 2026, the grid's origin
        CalendrierBase c = LireCalendrier();
        c.PremierJour = EncoderDate(2026, 8, 31);
        c.DernierJour = c.PremierJour + 363;
        EcrireCalendrier(c);
        FixerOrigineGrille(c.PremierJour);
        ASSERT_TRUE(CreerClasse("6A"));
        const uint32_t sixieme = NumeroCourant(UniteClasses());
        ASSERT_TRUE(CreerClasse("5B"));
        const uint32_t cinquieme = NumeroCourant(UniteClasses());
        ASSERT_TRUE(CreerMatiere("MATHS", "MAT", 0, 0, false));
        const uint32_t maths = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerMatiere("FRANCAIS", "FRA", 0, 0, false));
        const uint32_t francais = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerProfesseur("DUPONT", "Anne"));
        dupont = NumeroCourant(UniteProfesseurs());
        // a new base's grid: one place a day from Monday
        const uint32_t mardi = UnCours(sixieme, maths, 1, dupont);
        const uint32_t jeudi = UnCours(sixieme, maths, 3, dupont);
        const uint32_t lundi = UnCours(cinquieme, francais, 0, dupont);
        e1 = UneEntree("Fractions (suite)", mardi, 3);
        e2 = UneEntree("Fractions", jeudi, 2);
        e3 = UneEntree("Lecture", lundi, 3);
        e4 = UneEntree("Triangles", mardi, 10);
        dateE1 = DateEntree(e1);
        ASSERT_GT(dateE1, 0);
        ASSERT_LT(DateEntree(e3), dateE1);
        ASSERT_GT(DateEntree(e2), dateE1 - 15);
        ASSERT_LT(DateEntree(e2), dateE1) << DateEnTexteCourt(DateEntree(e2)) << " " << DateEnTexteCourt(dateE1) << " " << DateEnTexteCourt(DateEntree(e3));
        ASSERT_GT(DateEntree(e4), dateE1 + 30);

        chemin = dossier.path().toStdString() + "/Documents.TVL";
        InstallerCrochetsFichiers();
        CoquilleDonnees.ChoisirFichierEnregistrement = [this](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(chemin);
        };
        CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
        ASSERT_TRUE(EnregistrerBaseSous({})) << (messages.empty() ? "" : messages.back());
        UnDocument(kNatureDocumentFichier, "Consignes", {e1});
        UnDocument(kNatureDocumentFichier, "Exercices", {e1, e3});
        UnDocument(kNatureDocumentFichier, "Fractions", {e2});
        UnDocument(kNatureDocumentFichier, "Poeme", {e3});
        UnDocument(kNatureDocumentFichier, "Geometrie", {e4});
        UnDocument(kNatureDocumentLien, "http://www.exemple.fr", {e1});
        identDupont = VoisineParTag(".PRO").IdentDe(dupont);
        identE1 = VoisineParTag(".CDC").IdentDe(e1);
        identE2 = VoisineParTag(".CDC").IdentDe(e2);
        identE3 = VoisineParTag(".CDC").IdentDe(e3);
        messages.clear();
        ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(dupont));
    }
    void TearDown() override {
        connexion.QuitterModeEnseignant();
        if (BaseChargee()) FermerBase();
        FixerOrigineGrille(0);
    }
    int32_t Ouvrir(uint8_t nature, std::function<void(TFicheSelectionDocumentJoint*)> geste, int32_t taille = 1000) {
        test::Repondeur<TFicheSelectionDocumentJoint> r([&](TFicheSelectionDocumentJoint* f) { geste(f); });
        return OuvrirDocumentsJoints(e1, 0, dupont, taille, nature, dateE1);
    }
    void EnregistrerEtRouvrir() {
        connexion.QuitterModeEnseignant();
        ASSERT_TRUE(EnregistrerBase(0)) << (messages.empty() ? "" : messages.back());
        FermerBase();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ASSERT_TRUE(OuvrirBase(chemin, false)) << (messages.empty() ? "" : messages.back());
        ASSERT_TRUE(UniteProfesseurs().TrouverParIdent(identDupont));
        dupont = NumeroCourant(UniteProfesseurs());
        for (auto [ident, numero] : {std::pair{identE1, &e1}, std::pair{identE2, &e2}, std::pair{identE3, &e3}}) {
            ASSERT_TRUE(UniteCahiersDeTexte().TrouverParIdent(ident));
            *numero = CahierDeTexteNumeroCourant();
        }
    }
    // The labels of the documents linked to the entry (with or without work), sorted.
    static std::set<std::string> DocumentsDe(uint32_t entree) {
        std::set<std::string> v;
        static std::set<std::string>* courant = nullptr;
        courant = &v;
        CahierDeTexteParcourirDocuments(
            entree,
            [](void*) {
                courant->insert(LireLibelleDocumentJoint());
                return false;
            },
            nullptr);
        return v;
    }
    static std::set<std::string> DocumentsDuProfesseur(uint32_t professeur) {
        std::set<std::string> v;
        UniteDocumentsJoints().Parcourir(1, [&] {
            if (DocumentJointCourant().Professeur == professeur) v.insert(LireLibelleDocumentJoint());
            return false;
        });
        return v;
    }
};

// Files of the target's subject and class and those of the period: the target's ticked; the
// subject filter takes away the French one, the whole year brings the far one. The first period
// names the course's day. Closed by its title bar, nothing changes.
TEST_F(SelectionDocumentJoint_, LaPeriodeEtLesFiltresChoisissentLesLignes) {
    std::vector<std::string> auDebut, memeMatiere, annee;
    std::vector<std::string> periodes;
    std::string titre;
    bool maj = false, suppression = true;
    const int32_t r = Ouvrir(kSelectionDocumentsFichiers, [&](TFicheSelectionDocumentJoint* f) {
        titre = vcl::QStringToAnsi(f->windowTitle());
        for (int i = 0; i < f->CBPeriode->count(); ++i) periodes.push_back(vcl::QStringToAnsi(f->CBPeriode->itemText(i)));
        auDebut = LignesDJ();
        maj = f->BtnModificationDJ->isVisible();
        suppression = f->BtnSupprimerDJ->isEnabled();
        test::SauverImage(f, "documents-joints-fichiers-professeur");
        CocherCase(f->CBMatiereCourante);
        memeMatiere = LignesDJ();
        f->CBPeriode->setFocus();
        QTest::keyClick(f->CBPeriode, Qt::Key_End);
        annee = LignesDJ();
        test::SauverImage(f, "documents-joints-annee-meme-matiere-professeur");
        f->close();
    });
    EXPECT_EQ(r, vcl::mrCancel);
    EXPECT_EQ(titre, TraduireCle("EcnSelectionDocumentJointTitrePieceJointe"));
    ASSERT_EQ(periodes.size(), 6u);
    EXPECT_EQ(periodes[0], TraduireCle("EcnSelectionDocumentJointLeJourDeCeCours") + " " + FormaterDateHeure("dd mmmm", dateE1));
    EXPECT_EQ(periodes[1], TraduireCle("EcnSelectionDocumentJointPeriode15joursAvant"));
    EXPECT_EQ(periodes[5], TraduireCle("EcnSelectionDocumentJointPeriodeAnneeComplete"));
    EXPECT_EQ(auDebut, (std::vector<std::string>{"Consignes*", "Exercices*", "Fractions", "Poeme"}));
    EXPECT_EQ(memeMatiere, (std::vector<std::string>{"Consignes*", "Exercices*", "Fractions"}));
    EXPECT_EQ(annee, (std::vector<std::string>{"Consignes*", "Exercices*", "Fractions", "Geometrie"}));
    EXPECT_TRUE(maj);
    EXPECT_FALSE(suppression) << "nothing selected";
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(DocumentsDe(e1), (std::set<std::string>{"Consignes", "Exercices", "http://www.exemple.fr"}));
}

// Fractions ticked, Exercices (also on E3) and Consignes (only here) unticked: the first closing
// asks about Consignes, No keeps it ticked and the dialog open; the second closes. Saved and opened
// again: E1 holds Consignes and Fractions, Exercices stays on E3 alone.
TEST_F(SelectionDocumentJoint_, CochesEtDecochesALaFermeture) {
    std::vector<std::string> avant, apresNon;
    bool ouverte = false;
    const int32_t r = Ouvrir(kSelectionDocumentsFichiers, [&](TFicheSelectionDocumentJoint* f) {
        CliquerDJ(0, LigneDJ("Fractions"));
        CliquerDJ(0, LigneDJ("Exercices"));
        CliquerDJ(0, LigneDJ("Consignes"));
        avant = LignesDJ();
        test::SauverImage(f, "documents-joints-coches-professeur");
        reponses = {vcl::mrNo};
        CliquerBoutonSelectionDocument(f->BtnValider);
        ouverte = f->ModalResult() == vcl::mrNone;
        apresNon = LignesDJ();
        CliquerBoutonSelectionDocument(f->BtnValider);
    });
    EXPECT_EQ(r, vcl::mrOk);
    EXPECT_EQ(avant, (std::vector<std::string>{"Consignes", "Exercices", "Fractions*", "Poeme"}));
    EXPECT_TRUE(ouverte) << "the question keeps the dialog open";
    EXPECT_EQ(apresNon, (std::vector<std::string>{"Consignes*", "Exercices", "Fractions*", "Poeme"}));
    const std::string question = TraduireCle("EcnSelectionDocumentJointConfirmationSuppressionDocJoint");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], question.substr(0, question.find("%s")) + "Consignes" + question.substr(question.find("%s") + 2));
    EnregistrerEtRouvrir();
    EXPECT_EQ(DocumentsDe(e1), (std::set<std::string>{"Consignes", "Fractions", "http://www.exemple.fr"}));
    EXPECT_EQ(DocumentsDe(e2), (std::set<std::string>{"Fractions"}));
    EXPECT_EQ(DocumentsDe(e3), (std::set<std::string>{"Exercices", "Poeme"}));
}

// Unticking the only link and answering Yes deletes the document with its stored copy; the dialog
// stays open after the question and the next closing closes it.
TEST_F(SelectionDocumentJoint_, OuiALaQuestionSupprimeLeDocument) {
    ASSERT_TRUE(DocumentsJointsTrouverParLibelle(dupont, "Consignes"));
    const std::string copie = NomFichierDocumentJoint(DocumentJointCourant());
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(copie)));
    bool ouverte = false;
    std::vector<std::string> lignes;
    const int32_t r = Ouvrir(kSelectionDocumentsFichiers, [&](TFicheSelectionDocumentJoint* f) {
        CliquerDJ(0, LigneDJ("Consignes"));
        CliquerBoutonSelectionDocument(f->BtnValider);
        ouverte = f->ModalResult() == vcl::mrNone;
        lignes = LignesDJ();
        CliquerBoutonSelectionDocument(f->BtnValider);
    });
    EXPECT_EQ(r, vcl::mrOk);
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(lignes, (std::vector<std::string>{"Exercices*", "Fractions", "Poeme"}));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(copie)));
    EnregistrerEtRouvrir();
    EXPECT_EQ(DocumentsDuProfesseur(dupont).count("Consignes"), 0u);
    EXPECT_EQ(DocumentsDe(e1), (std::set<std::string>{"Exercices", "http://www.exemple.fr"}));
}

// The creation row: a file of exactly the limit is taken with the label typed, one byte more is
// refused with the size message (in megabytes), a cancelled file dialog does nothing. The new file
// is listed ticked, linked to E1 and copied; it is still there once the base is opened again.
TEST_F(SelectionDocumentJoint_, CreerUnFichierJusquALaLimite) {
    const std::string limite = Fichier("limite.odt", 1000 * 1000);
    const std::string trop = Fichier("trop.odt", 1000 * 1000 + 1);
    std::vector<std::string> choix{limite, trop, ""};
    test::Repondeur<QFileDialog> fichiers([&](QFileDialog* d) {
        const std::string c = choix.front();
        choix.erase(choix.begin());
        if (c.empty()) {
            d->reject();
            return;
        }
        test::ChoisirFichier(d, QString::fromStdString(c));
    });
    test::RepondeurSaisie saisies({"Sujet du devoir"});
    std::vector<std::string> lignes;
    const int32_t r = Ouvrir(kSelectionDocumentsFichiers, [&](TFicheSelectionDocumentJoint* f) {
        CliquerDJ(1, ListeDJ()->FixedRows() - 1);
        CliquerDJ(1, ListeDJ()->FixedRows() - 1);
        CliquerDJ(1, ListeDJ()->FixedRows() - 1);
        lignes = LignesDJ();
        test::SauverImage(f, "documents-joints-fichier-cree-professeur");
        CliquerBoutonSelectionDocument(f->BtnValider);
    });
    EXPECT_EQ(r, vcl::mrOk);
    EXPECT_TRUE(choix.empty()) << "three file dialogs";
    EXPECT_EQ(lignes, (std::vector<std::string>{"Consignes*", "Exercices*", "Fractions", "Poeme", "Sujet du devoir*"}));
    const std::string taille = TraduireCle("EcnSelectionDocumentJointInfosTaille");
    EXPECT_NE(std::find(messages.begin(), messages.end(), taille.substr(0, taille.find("%s")) + "1" + taille.substr(taille.find("%s") + 2)),
              messages.end());
    EnregistrerEtRouvrir();
    EXPECT_EQ(DocumentsDe(e1), (std::set<std::string>{"Consignes", "Exercices", "Sujet du devoir", "http://www.exemple.fr"}));
    ASSERT_TRUE(DocumentsJointsTrouverParLibelle(dupont, "Sujet du devoir"));
    EXPECT_EQ(DocumentJointCourant().Taille, 1000u * 1000u);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(NomFichierDocumentJoint(DocumentJointCourant()))));
    EXPECT_EQ(DocumentsDuProfesseur(dupont).count("trop"), 0u);
}

// Links: the bare prefix left as proposed and "www." alone make nothing and say nothing; a prefix in
// capitals is refused with its message; "www." and "ftp." followed by a host are taken. Opening the
// dialog and closing it at once attaches nothing; without an entry it does not open, without a
// teacher it lists and creates nothing.
TEST_F(SelectionDocumentJoint_, LesLiensSansPrefixeAdmisSontRefuses) {
    EXPECT_EQ(Ouvrir(kSelectionDocumentsLiens, [&](TFicheSelectionDocumentJoint* f) { CliquerBoutonSelectionDocument(f->BtnValider); }), vcl::mrOk);
    EXPECT_EQ(DocumentsDe(e1), (std::set<std::string>{"Consignes", "Exercices", "http://www.exemple.fr"}));
    EXPECT_EQ(OuvrirDocumentsJoints(0, 0, dupont, 1000, kSelectionDocumentsLiens, dateE1), vcl::mrCancel) << "no entry, no dialog";
    {
        // no teacher: no rows, and the creation row makes nothing
        test::RepondeurSaisie sansProfesseur({"www.personne.fr"});
        int lignesSansProfesseur = -1;
        test::Repondeur<TFicheSelectionDocumentJoint> rep([&](TFicheSelectionDocumentJoint* f) {
            lignesSansProfesseur = f->NombreLignes();
            CliquerDJ(1, ListeDJ()->FixedRows() - 1);
            CliquerBoutonSelectionDocument(f->BtnValider);
        });
        EXPECT_EQ(OuvrirDocumentsJoints(e1, 0, 0, 1000, kSelectionDocumentsLiens, dateE1), vcl::mrOk);
        EXPECT_EQ(lignesSansProfesseur, 0);
        EXPECT_EQ(sansProfesseur.Reponses(), 0);
    }
    EXPECT_TRUE(messages.empty());
    test::RepondeurSaisie saisies({"http://", "www.", "HTTP://www.ecole.fr", "www.ecole.fr", "ftp.ecole.fr"});
    std::vector<std::string> lignes;
    std::string titre;
    const int32_t r = Ouvrir(kSelectionDocumentsLiens, [&](TFicheSelectionDocumentJoint* f) {
        titre = vcl::QStringToAnsi(f->windowTitle());
        for (int i = 0; i < 5; ++i) CliquerDJ(1, ListeDJ()->FixedRows() - 1);
        lignes = LignesDJ();
        test::SauverImage(f, "documents-joints-liens-professeur");
        CliquerBoutonSelectionDocument(f->BtnValider);
    });
    EXPECT_EQ(r, vcl::mrOk);
    EXPECT_EQ(titre, TraduireCle("EcnSelectionDocumentJointTitreSiteInternet"));
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnSelectionDocumentJointURLIncorrecte")}));
    EXPECT_EQ(lignes, (std::vector<std::string>{"ftp.ecole.fr*", "http://www.exemple.fr*", "www.ecole.fr*"}));
    EnregistrerEtRouvrir();
    EXPECT_EQ(DocumentsDe(e1), (std::set<std::string>{"Consignes", "Exercices", "ftp.ecole.fr", "http://www.exemple.fr", "www.ecole.fr"}));
}

// A link typed with the label of one of the teacher's links is refused with its message: nothing is
// made, the existing link keeps its single row.
TEST_F(SelectionDocumentJoint_, UnLibelleDejaPrisNeCreeRien) {
    test::RepondeurSaisie saisies({"http://www.exemple.fr"});
    std::vector<std::string> lignes;
    Ouvrir(kSelectionDocumentsLiens, [&](TFicheSelectionDocumentJoint* f) {
        CliquerDJ(1, ListeDJ()->FixedRows() - 1);
        lignes = LignesDJ();
        CliquerBoutonSelectionDocument(f->BtnValider);
    });
    EXPECT_EQ(saisies.Reponses(), 1);
    EXPECT_EQ(messages, (std::vector<std::string>{TraduireCle("EcnAffSaisieCahierDocJointDejaExistant")}));
    EXPECT_EQ(lignes, (std::vector<std::string>{"http://www.exemple.fr*"}));
    EnregistrerEtRouvrir();
    EXPECT_EQ(DocumentsDe(e1), (std::set<std::string>{"Consignes", "Exercices", "http://www.exemple.fr"}));
}

// Deleting a document that other entries hold asks a question naming them with their dates; No
// keeps it, Yes deletes it from every entry. A document only on the target gets the plain question.
TEST_F(SelectionDocumentJoint_, SupprimerUnDocumentJointAilleurs) {
    std::vector<std::string> lignes;
    const int32_t r = Ouvrir(kSelectionDocumentsFichiers, [&](TFicheSelectionDocumentJoint* f) {
        CliquerDJ(1, LigneDJ("Exercices"));
        reponses = {vcl::mrNo, vcl::mrYes, vcl::mrYes};
        CliquerBoutonSelectionDocument(f->BtnSupprimerDJ);
        CliquerDJ(1, LigneDJ("Exercices"));
        CliquerBoutonSelectionDocument(f->BtnSupprimerDJ);
        CliquerDJ(1, LigneDJ("Consignes"));
        QTest::keyClick(ListeDJ(), Qt::Key_Delete);
        lignes = LignesDJ();
        test::SauverImage(f, "documents-joints-apres-suppression-professeur");
        CliquerBoutonSelectionDocument(f->BtnValider);
    });
    EXPECT_EQ(r, vcl::mrOk);
    int32_t annee = 0, mois = 0, jour = 0;
    DecoderDate(DateEntree(e3), annee, mois, jour);
    const std::string question = TraduireCle("EcnAffSaisieCahierLeDocJointestLie") + " " + TraduireCle("EcnAffSaisieCahieraucahiertexte") +
                                 "  \"Lecture\" " + TraduireCle("TvlConstDu") + " " + std::to_string(jour) + " " +
                                 Reglages().NomsCourtsMois[mois - 1] + " " + std::to_string(annee) + ". " +
                                 TraduireCle("EcnAffSaisieCahierVoulervoussupprimer");
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], question);
    EXPECT_EQ(messages[1], question);
    EXPECT_EQ(messages[2], TraduireCle("EcnSelectionDocumentJointConfirmationSuppressionPieceJointe"));
    EXPECT_EQ(lignes, (std::vector<std::string>{"Fractions", "Poeme"}));
    EnregistrerEtRouvrir();
    EXPECT_EQ(DocumentsDe(e1), (std::set<std::string>{"http://www.exemple.fr"}));
    EXPECT_EQ(DocumentsDe(e3), (std::set<std::string>{"Poeme"}));
}

// The periods as the combo offers them: each ends on the course's day, the 6 months start on the
// year's first date (they would reach before it), the whole year covers 364 days from it. A document
// the user ticked stays listed whatever the filters; the course of today names its periods so.
TEST_F(SelectionDocumentJoint_, LesPeriodesEtUnDocumentCocheGarde) {
    const double jour = std::floor(dateE1), premier = EncoderDate(2026, 8, 31);
    std::vector<std::pair<double, double>> periodes;
    std::vector<std::string> cochePuisFiltre;
    const int32_t r = Ouvrir(kSelectionDocumentsFichiers, [&](TFicheSelectionDocumentJoint* f) {
        f->CBPeriode->setFocus();
        QTest::keyClick(f->CBPeriode, Qt::Key_Home);
        for (int i = 0; i < 6; ++i) {
            periodes.emplace_back(f->DebutPeriode, f->FinPeriode);
            QTest::keyClick(f->CBPeriode, Qt::Key_Down);
        }
        QTest::keyClick(f->CBPeriode, Qt::Key_Home);
        QTest::keyClick(f->CBPeriode, Qt::Key_Down);
        CliquerDJ(0, LigneDJ("Poeme"));
        CocherCase(f->CBMatiereCourante);
        CocherCase(f->CBClasseGrpCourante);
        cochePuisFiltre = LignesDJ();
        CliquerBoutonSelectionDocument(f->BtnValider);
    });
    EXPECT_EQ(r, vcl::mrOk);
    const std::vector<std::pair<double, double>> attendues{{jour, jour}, {jour - 15, jour}, {premier, jour}, {premier, jour}, {premier, jour},
                                                           {premier, premier + 363}};
    EXPECT_EQ(periodes, attendues);
    EXPECT_EQ(cochePuisFiltre, (std::vector<std::string>{"Consignes*", "Exercices*", "Fractions", "Poeme*"})) << "Poeme is French in 5B";
    EXPECT_EQ(DocumentsDe(e1), (std::set<std::string>{"Consignes", "Exercices", "Poeme", "http://www.exemple.fr"}));

    std::vector<std::string> textes;
    test::Repondeur<TFicheSelectionDocumentJoint> rep([&](TFicheSelectionDocumentJoint* f) {
        for (int i = 0; i < f->CBPeriode->count(); ++i) textes.push_back(vcl::QStringToAnsi(f->CBPeriode->itemText(i)));
        f->close();
    });
    EXPECT_EQ(OuvrirDocumentsJoints(e1, 0, dupont, 1000, kSelectionDocumentsFichiers, Maintenant()), vcl::mrCancel);
    ASSERT_EQ(textes.size(), 6u);
    EXPECT_EQ(textes[0], TraduireCle("EcnSelectionDocumentJointAujourdhui"));
    EXPECT_EQ(textes[1], TraduireCle("EcnSelectionDocumentJointPeriode15jours"));
    EXPECT_EQ(textes[4], TraduireCle("EcnSelectionDocumentJointPeriode6mois"));
}

// A file renamed in its cell (its stored copy follows, and the renamed document is attached on
// closing); a link renamed without an accepted prefix is refused; a file updated from the save
// dialog, one above the limit refused.
TEST_F(SelectionDocumentJoint_, RenommerEtMettreAJour) {
    const std::string nouveau = Fichier("nouveau.pdf", 2000), enorme = Fichier("enorme.pdf", 5000 * 1000 + 1);
    std::vector<std::string> choix{enorme, nouveau};
    test::Repondeur<QFileDialog> fichiers([&](QFileDialog* d) {
        const QString c = QString::fromStdString(choix.front());
        choix.erase(choix.begin());
        test::ChoisirFichier(d, c);
    });
    std::optional<test::RepondeurSaisie> saisies(std::in_place, std::deque<std::string>{"Fractions 6e"});
    bool maj = true;
    const int32_t r = Ouvrir(
        kSelectionDocumentsFichiers,
        [&](TFicheSelectionDocumentJoint* f) {
            maj = f->BtnModificationDJ->isEnabled();
            DoubleCliquerDJ(1, LigneDJ("Fractions"));
            QApplication::processEvents();
            CliquerDJ(1, LigneDJ("Consignes"));
            CliquerBoutonSelectionDocument(f->BtnModificationDJ);
            CliquerDJ(1, LigneDJ("Consignes"));
            CliquerBoutonSelectionDocument(f->BtnModificationDJ);
            test::SauverImage(f, "documents-joints-renomme-professeur");
            CliquerBoutonSelectionDocument(f->BtnValider);
        },
        5000);
    EXPECT_EQ(r, vcl::mrOk);
    EXPECT_FALSE(maj) << "nothing selected at the opening";
    EXPECT_TRUE(choix.empty());
    const std::string taille = TraduireCle("EcnSelectionDocumentJointInfosTaille");
    EXPECT_NE(std::find(messages.begin(), messages.end(), taille.substr(0, taille.find("%s")) + "5" + taille.substr(taille.find("%s") + 2)),
              messages.end());
    saisies.reset();
    test::RepondeurSaisie lien({"exemple.fr"});
    EXPECT_EQ(Ouvrir(kSelectionDocumentsLiens,
                     [&](TFicheSelectionDocumentJoint* f) {
                         DoubleCliquerDJ(1, LigneDJ("http://www.exemple.fr"));
                         QApplication::processEvents();
                         CliquerBoutonSelectionDocument(f->BtnValider);
                     }),
              vcl::mrOk);
    EXPECT_EQ(messages.back(), TraduireCle("EcnSelectionDocumentJointURLIncorrecte"));
    EnregistrerEtRouvrir();
    EXPECT_EQ(DocumentsDe(e2), (std::set<std::string>{"Fractions 6e"}));
    ASSERT_TRUE(DocumentsJointsTrouverParLibelle(dupont, "Fractions 6e"));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(NomFichierDocumentJoint(DocumentJointCourant()))));
    ASSERT_TRUE(DocumentsJointsTrouverParLibelle(dupont, "Consignes"));
    EXPECT_EQ(DocumentJointCourant().Taille, 2000u);
    EXPECT_EQ(DocumentJointCourant().Adresse.Texte(), nouveau);
    EXPECT_EQ(DocumentsDe(e1), (std::set<std::string>{"Consignes", "Exercices", "Fractions 6e", "http://www.exemple.fr"}))
        << "a renamed document counts as ticked";
}

// A work item as the target: the entry's own link is listed unticked, the link created goes to the
// work item, and ticking the entry's link attaches it to the work item too.
TEST_F(SelectionDocumentJoint_, UnTravailPourCible) {
    ASSERT_TRUE(CreerTravailAFaire("Exercice 3 page 12", kTravailAFaire, e1, dateE1 + 7));
    const uint32_t travail = StockageNumeroRecordCourant(UniteTravauxAFaire().Table());
    const uint32_t identTravail = VoisineParTag(".TAF").IdentDe(travail);
    test::RepondeurSaisie saisies({"www.exercices.fr"});
    std::vector<std::string> avant, apres;
    test::Repondeur<TFicheSelectionDocumentJoint> rep([&](TFicheSelectionDocumentJoint* f) {
        avant = LignesDJ();
        CliquerDJ(1, ListeDJ()->FixedRows() - 1);
        CliquerDJ(0, LigneDJ("http://www.exemple.fr"));
        apres = LignesDJ();
        CliquerBoutonSelectionDocument(f->BtnValider);
    });
    EXPECT_EQ(OuvrirDocumentsJoints(e1, travail, dupont, 1000, kSelectionDocumentsLiens, dateE1), vcl::mrOk);
    EXPECT_EQ(avant, (std::vector<std::string>{"http://www.exemple.fr"}));
    EXPECT_EQ(apres, (std::vector<std::string>{"http://www.exemple.fr*", "www.exercices.fr*"}));
    EnregistrerEtRouvrir();
    ASSERT_TRUE(UniteTravauxAFaire().TrouverParIdent(identTravail));
    std::set<std::string> duTravail;
    static std::set<std::string>* courant = nullptr;
    courant = &duTravail;
    TravailAFaireParcourirDocuments(
        StockageNumeroRecordCourant(UniteTravauxAFaire().Table()),
        [](void*) {
            courant->insert(LireLibelleDocumentJoint());
            return false;
        },
        nullptr);
    EXPECT_EQ(duTravail, (std::set<std::string>{"http://www.exemple.fr", "www.exercices.fr"}));
}

// More than ten documents: the list stops growing and the label column gives way to the scroll bar.
TEST_F(SelectionDocumentJoint_, PlusDeDixDocuments) {
    for (int i = 1; i <= 9; ++i) UnDocument(kNatureDocumentFichier, "Fiche " + std::to_string(i), {e1});
    int hauteur = 0, libelle = 0, lignes = 0, cadre = 0;
    const int32_t r = Ouvrir(kSelectionDocumentsFichiers, [&](TFicheSelectionDocumentJoint* f) {
        lignes = f->NombreLignes();
        hauteur = f->ListeDocuments->Height();
        libelle = f->ListeDocuments->LireLargeurColonneNommee("2");
        cadre = ListeDJ()->frameWidth();
        test::SauverImage(f, "documents-joints-treize-professeur");
        f->close();
    });
    EXPECT_EQ(r, vcl::mrCancel);
    EXPECT_EQ(lignes, 13);
    EXPECT_EQ(hauteur, (3 + 10) * 20 + 4 + 2 * cadre) << "ten rows at most";
    EXPECT_EQ(libelle, 453 - 30 - 12 - 85 - QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

} // namespace
