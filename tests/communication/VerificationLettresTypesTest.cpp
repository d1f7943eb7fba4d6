// The check of the templates' files against their records, and the registration of an imported
// file: a file missing, cut short or of another date leaves its template without file, an older
// file that matches is upgraded to pair with its record, a label already holding a file is refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <string>

#include "BaseCourrierEssai.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/FichiersCourrier.h"
#include "communication/letters/ImportCourrier.h"
#include "Artefacts.h"
#include "GardeCrochet.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"
#include "tables/EssaiTables.h"
#include "tables/communication/TvlLettreType.h"

namespace tvl {
namespace {

// Each test builds templates with CreerLettreType and writes letter files with Fichier or
// FichierAilleurs, then runs the check or the import and looks at the records and at the bytes on
// disk. The tests share one piece of state, the current template: TrouverLettreTypeParLibelle
// selects it, and LettreTypeCourante and LettreTypeFichierPresent read it. A successful lookup
// must therefore come just before those reads, because another lookup, an import or a walk through
// the templates may move it.
class VerificationLettresTypes : public essai::BaseCourrierEssai {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs when the letter folders
    // could not be set up.
    void SetUp() override {
        BaseCourrierEssai::SetUp();
        ASSERT_TRUE(InitialiserDossiersCourrier());
    }
    // Writes a header followed by a one-word RTF body straight into the letter folder, without
    // touching the template's record. Being a void helper, its ASSERT ends only the helper: the
    // calling test goes on after the failure is recorded.
    static void Fichier(const std::string& nom, int32_t version, const std::string& libelle, uint8_t categorie, double date,
                        size_t coupe = 0) {
        EnteteCourrier e;
        e.Version = version;
        e.LibelleLettreType = libelle;
        e.Categorie = categorie;
        e.DateTampon = date;
        std::string o = EcrireEnteteCourrier(e) + "{\\rtf1 texte}";
        // 0 keeps the whole file. Any other value must be smaller than the file's size, since
        // resize would otherwise pad it with zero bytes instead of cutting it.
        if (coupe) o.resize(coupe);
        ASSERT_TRUE(RemplacerFichier(RepertoireCourrier() + nom, o));
    }
    // The lookup selects the template whose flag is then read. EXPECT is used because a fatal
    // assertion needs a function returning void; when the lookup fails, the value returned says
    // nothing about this label.
    static bool Present(const std::string& libelle) {
        EXPECT_TRUE(TrouverLettreTypeParLibelle(libelle)) << libelle;
        return LettreTypeFichierPresent();
    }
};

TEST_F(VerificationLettresTypes, ChaqueFichierRapprocheDeSonModele) {
    // A quarter is exact in binary, so the date written in a file and the one in its record can be
    // compared with plain equality.
    const double date = 46000.25;
    // The label, the file name and the common date go into the record; the version, the file's own
    // label, category and date, and the cut go into the file. "Autre date" thus differs from its
    // record by the date alone, and "Huit autre" from the "Huit" case by the label alone.
    const struct {
        const char* libelle;
        const char* fichier;
        int32_t version;
        const char* libelleFichier;
        uint8_t categorieFichier;
        double dateFichier;
        size_t coupe;
        bool present;
    } cas[] = {
        {"Absente", "Absente.COU", 0, "", 0, 0, 0, false},
        {"Neuf", "Neuf.COU", 9, "Neuf", 10, date, 0, true},
        {"Autre date", "Autre date.COU", 9, "Autre date", 10, date + 1, 0, false},
        {"Coupe", "Coupe.COU", 9, "Coupe", 10, date, 200, false},
        // Version 8 numbered the categories five lower above 2: 5 reads as 10.
        {"Huit", "Huit.COU", 8, "Huit", 5, 0, 0, true},
        {"Huit autre", "Huit autre.COU", 8, "Un autre", 5, 0, 0, false},
        {"Sans nom", "", 0, "", 0, 0, 0, false},
    };
    for (const auto& c : cas) {
        ASSERT_TRUE(CreerLettreType(c.libelle, kCategorieLettreDivers, 0, 0, c.fichier, date, true, false)) << c.libelle;
        // Version 0 means that no file is written: "Absente" then names a file that does not
        // exist, and "Sans nom" names none at all.
        if (c.version) Fichier(c.fichier, c.version, c.libelleFichier, c.categorieFichier, c.dateFichier, c.coupe);
    }
    // Every record and file is in place before this single pass. The check leaves its answer in
    // each template's presence flag, which the next loop reads.
    LettresTypesParcourir(VerifierFichierLettreType, nullptr);
    for (const auto& c : cas) EXPECT_EQ(Present(c.libelle), c.present) << c.libelle;

    // The version 8 file is now version 9 and pairs with its record by date.
    ASSERT_TRUE(TrouverLettreTypeParLibelle("Huit"));
    // Kept in a local because the comparison with the header comes later. The "Huit" file was
    // written with date 0 against a record at 46000.25 and was still accepted, so a version 8 file
    // is not matched by date.
    const double dateRecord = LettreTypeCourante().Date;
    EXPECT_GT(dateRecord, 40000) << "a template that is not protected takes the current date";
    std::string o;
    ASSERT_TRUE(LireFichierEntier(RepertoireCourrier() + "Huit.COU", o));
    const LectureCourrier l = LireOctetsCourrier(o);
    ASSERT_TRUE(l);
    // The bytes are read again from disk, so an upgrade made only in memory would fail here.
    EXPECT_EQ(l.VersionLue, 9);
    EXPECT_EQ(l.Entete.DateTampon, dateRecord);
    EXPECT_EQ(l.Entete.Categorie, kCategorieLettreDivers);
    // Checked again, it still matches.
    LettresTypesParcourir(VerifierFichierLettreType, nullptr);
    // This second pass meets a version 9 file, for which the date counts. It would fail if the
    // upgrade had put its new date in the record or in the header but not in both.
    EXPECT_TRUE(Present("Huit"));
}

// The punishment kind a summary letter's fields point to: one kind gives its category; none,
// several, a name in another case, or no editor leave the summary (8).
TEST(DeduireCategoriePunition, LeGenreDesRubriquesTrouvees) {
    // The texts are Latin-1 bytes, \xAB and \xBB being the guillemets around a field. A hex escape
    // swallows every hex digit that follows, so a name starting with D is split off into its own
    // literal: "\xABDuree" would read as one oversized escape, while "\xABNom" is fine because N
    // is no hex digit.
    const struct {
        const char* texte;
        uint8_t categorie;
    } cas[] = {
        {"", 8},
        {"Madame, votre enfant a une retenue.", 8},
        {"Le \xABNb Retenues\xBB, demand\xE9 par \xABNomDemandeurRetenue\xBB", 4},
        {"Retenue de \xAB" "DureeRetenue\xBB le \xAB" "DateProgRetenue\xBB", 4},
        {"Exclu pour \xAB" "DureeExcl\xBB en \xABMatiereExcl\xBB", 5},
        {"Travail d'int\xE9r\xEAt g\xE9n\xE9ral en \xABSalleTIG\xBB", 6},
        {"\xABMotifDevSupp\xBB", 3},
        {"\xABTravailAFaireAutrePun\xBB", 7},
        {"\xAB" "DureeRetenue\xBB puis \xAB" "DureeExcl\xBB", 8},
        {"\xABnb retenues\xBB", 8},
    };
    for (const auto& c : cas) {
        // A new document for each case, so that no text remains from the previous one. The second
        // argument gives it the editor whose text is searched; the document built without
        // arguments at the end has none.
        TTvlCourrier courrier(nullptr, true);
        ASSERT_NE(courrier.Editeur(), nullptr);
        courrier.Editeur()->setPlainText(QString::fromLatin1(c.texte));
        EXPECT_EQ(courrier.DeduireCategoriePunition(), c.categorie) << c.texte;
    }
    const TTvlCourrier sansEditeur;
    EXPECT_EQ(sansEditeur.DeduireCategoriePunition(), 8);
}

// A summary letter imported into a base older than 8 takes the kind of its fields, in its record
// and in its file's header; a newer base, or another category, keeps what the file says.
TEST_F(VerificationLettresTypes, UneLettreDePunitionsDUneAncienneBasePrendSonGenre) {
    // VersionFichierLu is global state that each case overwrites, hence a guard that spans the
    // whole loop.
    essai::GardeCrochet<VersionFichier> version{VersionFichierLu};
    // The kind is deduced only when the base is older than 8 and the file says 8. "Retenue
    // ancienne" (7, 8) names two fields of the same kind and becomes 4; "Exclusion huit" shows
    // that version 8 itself is already too recent. The field names stand here without guillemets
    // and are still found.
    const struct {
        const char* libelle;
        VersionFichier base;
        uint8_t categorie;
        const char* texte;
        uint8_t attendue;
    } cas[] = {
        {"Retenue ancienne", {7, 0, 1, 2}, 8, "Nb Retenues : 2, DureeRetenue", 4},
        {"Deux genres", {7, 0, 1, 2}, 8, "DureeRetenue puis DureeExcl", 8},
        {"Exclusion huit", {8, 0, 0, 0}, 8, "DureeExcl", 8},
        {"Retenue neuve", {9, 0, 1, 6}, 8, "DureeRetenue", 8},
        {"Divers ancienne", {7, 0, 1, 2}, kCategorieLettreDivers, "DureeRetenue", kCategorieLettreDivers},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.libelle);
        VersionFichierLu = c.base;
        EnteteCourrier e;
        e.LibelleLettreType = c.libelle;
        e.Categorie = c.categorie;
        const std::string nom = std::string(c.libelle) + ".COU";
        ASSERT_TRUE(RemplacerFichier(RepertoireCourrier() + nom, EcrireEnteteCourrier(e) + "{\\rtf1 " + c.texte + "}"));
        // The document needs its editor: the deduction reads the letter's text from there, not
        // from the file.
        TTvlCourrier document(nullptr, true);
        ASSERT_TRUE(EnregistrerLettreTypeImportee(nom, document));
        ASSERT_TRUE(TrouverLettreTypeParLibelle(c.libelle));
        EXPECT_EQ(LettreTypeCourante().Categorie, c.attendue);
        std::string o;
        // Reads the file back, since the deduced category has to reach the header on disk as well
        // as the record.
        ASSERT_TRUE(LireFichierEntier(RepertoireCourrier() + nom, o));
        const LectureCourrier l = LireOctetsCourrier(o);
        ASSERT_TRUE(l);
        EXPECT_EQ(l.Entete.Categorie, c.attendue);
    }
}

// A folder that cannot be read is no folder without letters: the dialog says so, naming it, once
// for each folder refused; a drive list is offered, the home folder and the root first.
TEST_F(VerificationLettresTypes, UnDossierIllisibleLeDitAuLieuDUneListeVide) {
    QTemporaryDir ailleurs;
    const std::string fichier = ailleurs.filePath("pas-un-dossier.txt").toStdString();
    ASSERT_TRUE(RemplacerFichier(fichier, "texte"));
    // The last case is a path that exists but is a plain file: existing is not enough to be a
    // readable folder.
    const struct {
        std::string dossier;
        bool lisible;
    } cas[] = {
        {ailleurs.path().toStdString(), true},
        {RepertoireCourrier(), true},
        {ailleurs.filePath("absent").toStdString(), false},
        {fichier, false},
    };
    for (const auto& c : cas) EXPECT_EQ(DossierCourrierLisible(c.dossier), c.lisible) << c.dossier;

    essai::GardeCrochet garde(ControlesDonnees.AfficherMessage);
    std::vector<std::string> messages;
    ControlesDonnees.AfficherMessage = [&](const std::string& t, const std::string&) { messages.push_back(t); };
    const std::string absent = ailleurs.filePath("absent").toStdString();
    bool vu = false;
    // Queued before the call that opens the dialog, because a modal dialog blocks its caller. Its
    // own event loop runs this code, which acts as the user and has to close the dialog for the
    // call to return.
    QTimer::singleShot(0, [&] {
        QWidget* fiche = QApplication::activeModalWidget();
        ASSERT_NE(fiche, nullptr);
        // Set only once a modal window is found, so the check after the call fails if the dialog
        // never opened.
        vu = true;
        auto* lecteurs = fiche->findChild<QComboBox*>("DriveComboBoxLecteurs");
        ASSERT_NE(lecteurs, nullptr);
        ASSERT_GE(lecteurs->count(), 2);
        EXPECT_EQ(lecteurs->itemData(0).toString(), QDir::homePath());
        EXPECT_EQ(lecteurs->itemData(1).toString(), "/");
        auto* liste = fiche->findChild<QListWidget*>("FileListBox1");
        ASSERT_NE(liste, nullptr);
        EXPECT_EQ(liste->count(), 0);
        // Fatal, because the next line indexes the vector.
        ASSERT_EQ(messages.size(), 1u) << "the folder given could not be read";
        // The folder was given without a final slash and the dialog adds one: ".../absent" is
        // reported as ".../absent/".
        EXPECT_EQ(messages[0], TraduireCle("EcnImportCourrierDossierIllisible") + " " + absent + "/");
        // the path of a file typed, then Enter twice: said once
        auto* saisie = fiche->findChild<QLineEdit*>("DirectoryListBoxRepertoires");
        ASSERT_NE(saisie, nullptr);
        QTest::mouseClick(saisie, Qt::LeftButton);
        // Selects the whole path so that the typing replaces it instead of being inserted into it.
        QTest::keyClick(saisie, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(saisie, QString::fromStdString(fichier));
        QTest::keyClick(saisie, Qt::Key_Return);
        QTest::keyClick(saisie, Qt::Key_Return);
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[1], TraduireCle("EcnImportCourrierDossierIllisible") + " " + fichier + "/");
        // the root chosen with the keyboard: the folder follows the drive
        lecteurs->setFocus();
        // Home selects the first entry, the user's home folder, and Down the second, the root.
        // This relies on the order of the list checked above.
        QTest::keyClick(lecteurs, Qt::Key_Home);
        QTest::keyClick(lecteurs, Qt::Key_Down);
        EXPECT_EQ(saisie->text(), "/");
        // The root can be read, so the count stays at the two earlier refusals.
        EXPECT_EQ(messages.size(), 2u);
        fiche->grab().save(essai::DossierArtefacts() + "/ImportCourriers-DossierIllisible.png");
        // Cancelling ends the modal loop, and ImporterCourriers then returns false.
        QTest::mouseClick(fiche->findChild<QPushButton*>("BtnAnnuler"), Qt::LeftButton);
    });
    EXPECT_FALSE(ImporterCourriers(absent));
    EXPECT_TRUE(vu);
}

TEST_F(VerificationLettresTypes, UnFichierImporteDevientUnModeleUneSeuleFoisParLibelle) {
    // "Nouvelle" and "Doublon" carry the same label in two files, so their order of import decides
    // which one is kept: the first registered gets the template.
    Fichier("Nouvelle.COU", 9, "Nouvelle", 12, 45000);
    Fichier("Doublon.COU", 9, "Nouvelle", 12, 45000);
    Fichier("Reprise.COU", 9, "Absente", 11, 45001);
    // The record exists but names no file, which leaves its label free to receive "Reprise.COU".
    ASSERT_TRUE(CreerLettreType("Absente", kCategorieLettreDivers, 0, 0, "", 0, false, false));
    TTvlCourrier document(nullptr, true);
    EXPECT_TRUE(EnregistrerLettreTypeImportee("Nouvelle.COU", document));
    EXPECT_FALSE(EnregistrerLettreTypeImportee("Doublon.COU", document)) << "the label already has its file";
    EXPECT_TRUE(EnregistrerLettreTypeImportee("Reprise.COU", document));
    EXPECT_FALSE(EnregistrerLettreTypeImportee("Manquante.COU", document));
    ASSERT_TRUE(TrouverLettreTypeParLibelle("Nouvelle"));
    EXPECT_EQ(LettreTypeCourante().Fichier.Texte(), "Nouvelle.COU");
    EXPECT_EQ(LettreTypeCourante().Categorie, kCategorieLettreResponsables);
    // The new record takes the date stamped in the file, not the current one, so the two still
    // pair at the next check.
    EXPECT_EQ(LettreTypeCourante().Date, 45000);
    ASSERT_TRUE(TrouverLettreTypeParLibelle("Absente"));
    EXPECT_EQ(LettreTypeCourante().Fichier.Texte(), "Reprise.COU");
    // The record was created as kCategorieLettreDivers; the category of the file that joins it
    // replaces that one.
    EXPECT_EQ(LettreTypeCourante().Categorie, 11);
    EXPECT_TRUE(LettreTypeFichierPresent());
}

// A letter file of that label written into another folder, as a user brings one from elsewhere.
void FichierAilleurs(const QString& dossier, const QString& nom, const std::string& libelle) {
    EnteteCourrier e;
    e.LibelleLettreType = libelle;
    e.Categorie = kCategorieLettreDivers;
    ASSERT_TRUE(RemplacerFichier((dossier + "/" + nom).toStdString(), EcrireEnteteCourrier(e) + "{\\rtf1 " + libelle + "}"));
}

TEST_F(VerificationLettresTypes, ImportDUnAutreDossierSansRienEcraser) {
    QTemporaryDir ailleurs;
    FichierAilleurs(ailleurs.path(), "Convocation des parents.COU", "Convocation");
    FichierAilleurs(ailleurs.path(), "Retenue.COU", "Retenue du soir");
    FichierAilleurs(ailleurs.path(), "Double.COU", "Convocation");
    ASSERT_TRUE(RemplacerFichier(ailleurs.filePath("Faux.COU").toStdString(), "pas une lettre"));
    // The letter folder already has a file named as one of them: it is kept.
    ASSERT_TRUE(RemplacerFichier(RepertoireCourrier() + "Retenue.COU", "la lettre du lycee"));

    const std::vector<std::string> valides = ListerFichiersCourrierValides(ailleurs.path().toStdString() + "/");
    // The result is in name order, "Double.COU" before "Retenue.COU" although it was written after
    // it, and "Faux.COU" is dropped because it is no letter.
    EXPECT_EQ(valides, (std::vector<std::string>{"Convocation des parents.COU", "Double.COU", "Retenue.COU"}));
    TTvlCourrier document(nullptr, true);
    const BilanImportCourriers bilan = ImporterFichiersCourrier(ailleurs.path().toStdString() + "/", valides, document);
    EXPECT_EQ(bilan.Selectionnes, 3);
    EXPECT_EQ(bilan.Enregistres, 1);
    // Echecs is not simply the selected less the registered: 3 were chosen, 1 registered, 1
    // failed. "Retenue.COU" fails because its name is taken in the letter folder; "Double.COU",
    // whose label already has its file, is in neither count.
    EXPECT_EQ(bilan.Echecs, 1);
    std::string o;
    ASSERT_TRUE(LireFichierEntier(RepertoireCourrier() + "Retenue.COU", o));
    EXPECT_EQ(o, "la lettre du lycee");
    ASSERT_TRUE(TrouverLettreTypeParLibelle("Convocation"));
    EXPECT_EQ(LettreTypeCourante().Fichier.Texte(), "Convocation des parents.COU");
    EXPECT_FALSE(TrouverLettreTypeParLibelle("Retenue du soir"));
    EXPECT_EQ(TexteBilanImportCourriers(bilan), TraduireCle("EcnaffLettreTypeNombreDeFichierRecupere") + " 1 / 3 " +
                                                    TraduireCle("EcnAffLettreTypeVerifiez"));
    // The three wordings: part of the selection gives "1 / 3" and a request to check, all of it
    // gives the number alone, none of it gives a sentence without number.
    EXPECT_EQ(TexteBilanImportCourriers({2, 2, 0, {}}), TraduireCle("EcnaffLettreTypeNombreDeFichierRecupere") + " 2");
    EXPECT_EQ(TexteBilanImportCourriers({2, 0, 0, {}}), TraduireCle("EcnaffLettreTypePasDeFichierRecupere"));
}

// The 8-character preference cuts the name a file brought from another folder takes in the letter
// folder, never a name already there; a file of the letter folder itself keeps its own name; without
// the preference the whole base name stays.
TEST_F(VerificationLettresTypes, LaPreferenceDesHuitCaracteresCoupeLeNomDUnFichierImporte) {
    essai::GardeCrochet garde(AdministrationEcrans.NomFichierDos);
    QTemporaryDir ailleurs;
    const std::string source = ailleurs.path().toStdString() + "/";
    // The cut applies to the base name and leaves the extension: "ConvocationAnnee" becomes
    // "Convocat", while "Court", with 5 characters, is unchanged. A null name stands for a
    // refusal. The cases share the letter folder and their order matters, since the last needs the
    // "Convocat.COU" left by the first.
    const struct {
        const char* fichier;
        const char* libelle;
        bool court;
        bool surPlace;
        const char* enregistre;
    } cas[] = {
        {"ConvocationAnnee.COU", "Convocation annee", true, false, "Convocat.COU"},
        {"Court.COU", "Court", true, false, "Court.COU"},
        {"ReunionParentsSoir.COU", "Reunion soir", false, false, "ReunionParentsSoir.COU"},
        {"ConvocationSurPlace.COU", "Sur place", true, true, "ConvocationSurPlace.COU"},
        // the cut name is taken by the first case: refused, nothing overwritten
        {"ConvocatXYZ.COU", "Autre convocation", true, false, nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        // The value is copied into the hook, which so keeps no reference to the loop's case.
        AdministrationEcrans.NomFichierDos = [court = c.court] { return court; };
        const QString dossier = c.surPlace ? QString::fromStdString(RepertoireCourrier()) : ailleurs.path();
        FichierAilleurs(dossier, c.fichier, c.libelle);
        TTvlCourrier document(nullptr, true);
        const BilanImportCourriers bilan =
            ImporterFichiersCourrier(c.surPlace ? RepertoireCourrier() : source, {c.fichier}, document);
        EXPECT_EQ(bilan.Enregistres, c.enregistre ? 1 : 0);
        EXPECT_EQ(bilan.Echecs, c.enregistre ? 0 : 1);
        // A refused letter has no template, so the checks below would read whichever one was
        // current.
        if (!c.enregistre) {
            EXPECT_FALSE(TrouverLettreTypeParLibelle(c.libelle));
            continue;
        }
        ASSERT_TRUE(TrouverLettreTypeParLibelle(c.libelle));
        EXPECT_EQ(LettreTypeCourante().Fichier.Texte(), c.enregistre);
        EXPECT_TRUE(QFile::exists(QString::fromStdString(RepertoireCourrier() + c.enregistre)));
        if (!c.surPlace && std::string(c.enregistre) != c.fichier) {
            EXPECT_FALSE(QFile::exists(QString::fromStdString(RepertoireCourrier() + c.fichier))) << "no copy left under the long name";
        }
    }
    // the first file's copy is still the first letter's
    std::string o;
    // The label in the header tells whose content this is: "ConvocatXYZ.COU" cuts to the same name
    // and would have left "Autre convocation" here.
    ASSERT_TRUE(LireFichierEntier(RepertoireCourrier() + "Convocat.COU", o));
    const LectureCourrier l = LireOctetsCourrier(o);
    ASSERT_TRUE(l);
    EXPECT_EQ(l.Entete.LibelleLettreType, "Convocation annee");
}

// A template whose file is missing still owns its name: a restore of its original would write
// over whatever took it. A new template's body, a file brought from another folder and one of the
// letter folder itself never take it; the letter of that template's own label takes it back.
TEST_F(VerificationLettresTypes, UnNomTenuParUnModeleSansFichierNEstPasRepris) {
    // Both records name a file that is not on disk, so looking in the folder alone would find the
    // two names free.
    ASSERT_TRUE(CreerLettreType("Ancienne", kCategorieLettreDivers, 0, 0, "Convocation.COU", 0, false, false));
    ASSERT_TRUE(CreerLettreType("Tiers", kCategorieLettreDivers, 0, 0, "Place.COU", 0, false, false));

    TTvlCourrier nouveau;
    nouveau.Entete.LibelleLettreType = "Convocation";
    nouveau.DefinirRtf("{\\rtf1 neuf}");
    // Only the extension is given: Sauver builds the base name from the label and hands the final
    // name back in this variable. "Convocation" belongs to "Ancienne", so the letter goes to
    // "Convocation-1.COU".
    std::string nom = ".COU";
    ASSERT_TRUE(nouveau.Sauver(nom, 255)) << nouveau.DerniereErreur();
    EXPECT_EQ(nom, "Convocation-1.COU");

    QTemporaryDir ailleurs;
    const std::string source = ailleurs.path().toStdString() + "/";
    FichierAilleurs(ailleurs.path(), "Convocation.COU", "Autre");
    TTvlCourrier document(nullptr, true);
    BilanImportCourriers bilan = ImporterFichiersCourrier(source, {"Convocation.COU"}, document);
    EXPECT_EQ(bilan.Enregistres, 0);
    EXPECT_EQ(bilan.Echecs, 1);
    // The refusal comes without a copy left behind, which would otherwise pass for the missing
    // file of "Ancienne".
    EXPECT_FALSE(FichierExisteDansDossier(RepertoireCourrier(), "Convocation.COU"));
    EXPECT_FALSE(TrouverLettreTypeParLibelle("Autre"));

    // Same source name, written over with the owner's label: the label, not the file name, decides
    // whether the name may be taken.
    FichierAilleurs(ailleurs.path(), "Convocation.COU", "Ancienne");
    bilan = ImporterFichiersCourrier(source, {"Convocation.COU"}, document);
    EXPECT_EQ(bilan.Enregistres, 1);
    ASSERT_TRUE(TrouverLettreTypeParLibelle("Ancienne"));
    EXPECT_EQ(LettreTypeCourante().Fichier.Texte(), "Convocation.COU");
    EXPECT_TRUE(LettreTypeFichierPresent());

    // Here the file already lies in the letter folder and nothing is to be copied, yet "Place.COU"
    // belongs to "Tiers" and a letter labelled "Intrus" cannot be registered under it.
    FichierAilleurs(QString::fromStdString(RepertoireCourrier()), "Place.COU", "Intrus");
    bilan = ImporterFichiersCourrier(RepertoireCourrier(), {"Place.COU"}, document);
    EXPECT_EQ(bilan.Enregistres, 0);
    EXPECT_EQ(bilan.Echecs, 1);
    EXPECT_FALSE(TrouverLettreTypeParLibelle("Intrus"));
}

// A file cut short after it was listed: refused by name, and its copy does not stay in the way.
TEST_F(VerificationLettresTypes, UnFichierCoupeEstNommeEtSaCopieRetiree) {
    QTemporaryDir ailleurs;
    FichierAilleurs(ailleurs.path(), "Coupe.COU", "Coupe");
    std::string octets;
    ASSERT_TRUE(LireFichierEntier(ailleurs.filePath("Coupe.COU").toStdString(), octets));
    // The name is handed to the import directly below, without listing again, as if the file had
    // been whole when the list was made.
    ASSERT_TRUE(RemplacerFichier(ailleurs.filePath("Coupe.COU").toStdString(), octets.substr(0, 120)));
    TTvlCourrier document(nullptr, true);
    const BilanImportCourriers bilan = ImporterFichiersCourrier(ailleurs.path().toStdString() + "/", {"Coupe.COU"}, document);
    EXPECT_EQ(bilan.Enregistres, 0);
    ASSERT_EQ(bilan.Refus.size(), 1u);
    EXPECT_NE(bilan.Refus[0].find("Coupe.COU"), std::string::npos);
    EXPECT_NE(TexteBilanImportCourriers(bilan).find(bilan.Refus[0]), std::string::npos);
    // A copy left there would hold the name and make a later import of the repaired file fail.
    EXPECT_FALSE(FichierExisteDansDossier(RepertoireCourrier(), "Coupe.COU"));
    EXPECT_FALSE(TrouverLettreTypeParLibelle("Coupe"));
}

TEST_F(VerificationLettresTypes, LaCommandeImporterLesCourriersOuvreLeDialogueSurLeDossierDesCourriers) {
    const TCommandeCoquille* commande = RegistreCoquille().Commande("CmdImporterCourrier");
    ASSERT_NE(commande, nullptr);
    EXPECT_EQ(TraduireCle(commande->Libelle), "Importer les courriers");
    EXPECT_EQ(commande->Menu, kMenuEchanges);
    const QString courrier = QString::fromStdString(RepertoireCourrier());
    FichierAilleurs(courrier, "Une.COU", "Une");
    FichierAilleurs(courrier, "Deux.COU", "Deux");
    FichierAilleurs(courrier, "Trois.COU", "Trois");
    essai::GardeCrochet garde(ControlesDonnees.AfficherMessage);
    std::vector<std::string> messages;
    ControlesDonnees.AfficherMessage = [&](const std::string& t, const std::string&) { messages.push_back(t); };
    bool vu = false;
    // The command blocks until its dialog closes, so the user's part is queued first and runs
    // inside the dialog's event loop.
    QTimer::singleShot(0, [&] {
        QWidget* fiche = QApplication::activeModalWidget();
        ASSERT_NE(fiche, nullptr);
        auto* liste = fiche->findChild<QListWidget*>("FileListBox1");
        auto* oui = fiche->findChild<QPushButton*>("BtnOui");
        ASSERT_TRUE(liste && oui);
        vu = liste->count() == 3;
        EXPECT_FALSE(oui->isEnabled()) << "nothing selected yet";
        // "Deux" then, with Ctrl, "Une": two of the three.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
        // The list is in name order: Deux 0, Trois 1, Une 2. The clicks go to the viewport because
        // visualItemRect gives its coordinates, and Ctrl adds to the selection where a plain click
        // would replace it.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier, liste->visualItemRect(liste->item(2)).center());
        EXPECT_TRUE(oui->isEnabled());
        fiche->grab().save(essai::DossierArtefacts() + "/ImportCourriers-Dialogue.png");
        // Accepting closes the dialog and lets Executer go on with the two selected files.
        QTest::mouseClick(oui, Qt::LeftButton);
    });
    commande->Executer(0);
    EXPECT_TRUE(vu) << "the dialog listed the letter folder's three files";
    EXPECT_TRUE(TrouverLettreTypeParLibelle("Deux"));
    EXPECT_TRUE(TrouverLettreTypeParLibelle("Une"));
    EXPECT_FALSE(TrouverLettreTypeParLibelle("Trois"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnaffLettreTypeNombreDeFichierRecupere") + " 2");
    // Imported in place: nothing copied, nothing renamed.
    EXPECT_EQ(QDir(courrier).entryList(QDir::Files).size(), 3);
}

} // namespace
} // namespace tvl
