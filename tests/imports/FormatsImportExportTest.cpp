// Saved import and export formats: what is written is read back; a save goes beside the file and is
// renamed over it, and a save that cannot be made says so and leaves what was there; a format whose
// positions are shared by two fields or lie beyond any line is put right on loading, and said.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "imports/texte/FormatsImportExport.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

// Each entry of Champs pairs a field number with its position, and the two part ways at field 5,
// which holds position 4. Ident gives the section name in the file: 4 is read and written under
// [Groupe4], 10 under [Groupe10].
TFormatImportExport FormatEleves() {
    TFormatImportExport f;
    TPositionsDonneeFormat eleves;
    eleves.Ident = 4;
    eleves.Libelle = "ELEVE";
    eleves.Champs = {{1, 1}, {2, 2}, {3, 3}, {5, 4}};
    TPositionsDonneeFormat groupes;
    groupes.Ident = 10;
    groupes.Libelle = "GROUPEELEVE";
    groupes.Champs = {{1, 1}, {4, 2}};
    f.Donnees = {eleves, groupes};
    return f;
}

// The result follows the order of Champs, not the field numbers: for ELEVE, index 3 is field 5.
std::vector<int32_t> Positions(const TPositionsDonneeFormat& d) {
    std::vector<int32_t> p;
    for (const auto& c : d.Champs) p.push_back(c.Position);
    return p;
}

// A failed ASSERT here leaves only this helper, and the calling test goes on. The QFile closes on
// return, so the text is on disk before the caller reads the path.
void EcrireTexte(const QString& chemin, const QByteArray& texte) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texte);
}

QByteArray LireTexte(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(FormatsImportExport, EnregistreAcoteEtRelu) {
    QTemporaryDir dossier;
    const QString chemin = dossier.path() + "/Defaut.FIM";
    // An older file must be there first, so that its inode can be compared with the one found
    // after the save.
    EcrireTexte(chemin, "ancien");
    struct stat avant {};
    ASSERT_EQ(stat(chemin.toUtf8().constData(), &avant), 0);

    TFormatImportExport f = FormatEleves();
    f.AvecEntete = false;
    f.Separateur = 59;
    f.ModeImport = 2;
    f.SeparateurGroupe = ',';
    // Index 2 is field 3. Moving it from 3 to 7 leaves a gap, which the reload with mode 0 must
    // keep.
    f.Donnees[0].Champs[2].Position = 7;
    std::string raison;
    ASSERT_TRUE(SauverFormatImportExport(chemin.toStdString(), f, raison)) << raison;
    const QByteArray ecrit = LireTexte(chemin);
    EXPECT_TRUE(ecrit.startsWith("[General]\r\nAvecEntete=0\r\nType=2\r\nSeparateur=59\r\nModeImport=2\r\nSeparateurGroupe=,\r\n[Groupe4]\r\nCol1_0=1\r\n"))
        << ecrit.toStdString();
    EXPECT_TRUE(ecrit.contains("[Groupe10]\r\nCol1_0=1\r\nCol4_0=2\r\n"));
    // written beside and renamed over: another file now, and nothing left beside it
    struct stat apres {};
    ASSERT_EQ(stat(chemin.toUtf8().constData(), &apres), 0);
    // Both files exist until the rename, so their inodes differ; rewriting the old file in place
    // would have kept the number.
    EXPECT_NE(avant.st_ino, apres.st_ino);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Defaut.FIM"});

    // Loading starts from the declared positions, where field 3 is at 3, so the 7 found below can
    // only come from the file.
    TFormatImportExport relu = FormatEleves();
    std::vector<TCorrectionFormat> corrections;
    ChargerFormatImportExport(chemin.toStdString(), 0, relu, corrections);
    EXPECT_TRUE(corrections.empty());
    EXPECT_FALSE(relu.AvecEntete);
    EXPECT_EQ(relu.Separateur, 59);
    EXPECT_EQ(relu.ModeImport, 2);
    EXPECT_EQ(relu.SeparateurGroupe, ',');
    EXPECT_EQ(Positions(relu.Donnees[0]), (std::vector<int32_t>{1, 2, 7, 4}));
}

TEST(FormatsImportExport, UnEnregistrementImpossibleEstDitEtLaisseCeQuiEtait) {
    QTemporaryDir dossier;
    // the name is taken by a folder: nothing can be renamed over it
    const QString occupe = dossier.path() + "/Occupe.FIM";
    ASSERT_TRUE(QDir().mkpath(occupe));
    // The folder is given content so that the test can also check that the failed save did not
    // empty or replace it.
    EcrireTexte(occupe + "/garde.txt", "garde");
    // Here the parent folder is missing, so the failure comes earlier: not even the file beside it
    // can be created.
    const QString sansDossier = dossier.path() + "/absent/Format.FIM";
    for (const QString& chemin : {occupe, sansDossier}) {
        SCOPED_TRACE(chemin.toStdString());
        std::string raison;
        EXPECT_FALSE(SauverFormatImportExport(chemin.toStdString(), FormatEleves(), raison));
        EXPECT_FALSE(raison.empty());
        const std::string message = TexteEchecSauvegardeFormat(chemin.toStdString(), raison);
        EXPECT_NE(message.find(chemin.toStdString()), std::string::npos) << message;
        EXPECT_NE(message.find(raison), std::string::npos) << message;
    }
    EXPECT_EQ(LireTexte(occupe + "/garde.txt"), "garde");
    // Hidden entries and folders are listed too, so a leftover temporary file or a newly created
    // "absent" folder would show.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"Occupe.FIM"});
}

TEST(FormatsImportExport, PositionsEnDoubleOuEnormesRetireesEtDites) {
    QTemporaryDir dossier;
    const QString chemin = dossier.path() + "/Hostile.FIM";
    EcrireTexte(chemin,
                "[general]\nType=258\nSeparateur=300\nSeparateurGroupe=ab\n"
                "[Groupe4]\nCol1_0=3\nCol2_0=3\nCol3_0=2147483647\nCol5_0=99999999999999999999999\n"
                "[Groupe10]\nCol1_0=-4\nCol4_0=abc\n");
    TFormatImportExport f = FormatEleves();
    std::vector<TCorrectionFormat> corrections;
    ChargerFormatImportExport(chemin.toStdString(), 0, f, corrections);
    EXPECT_EQ(f.Type, 2);         // 258 kept to its low byte
    EXPECT_EQ(f.Separateur, 44);  // 300 likewise
    EXPECT_EQ(f.SeparateurGroupe, ' ');
    EXPECT_TRUE(f.AvecEntete);
    // Fields 1 and 2 both ask for 3: the first declared keeps it and the second drops to 0. Fields
    // 3 and 5 are beyond any line and drop to 0 as well, even though the value for field 5 does
    // not fit in 32 bits.
    EXPECT_EQ(Positions(f.Donnees[0]), (std::vector<int32_t>{3, 0, 0, 0}));
    // an unreadable value keeps the declared position
    EXPECT_EQ(Positions(f.Donnees[1]), (std::vector<int32_t>{0, 2}));
    // Three corrections come from ELEVE (fields 2, 3 and 5) and one from GROUPEELEVE (field 1).
    // The unreadable "abc" adds none.
    ASSERT_EQ(corrections.size(), 4u);
    EXPECT_TRUE(corrections[0].Double);
    EXPECT_EQ(corrections[0].Champ, 2);
    EXPECT_FALSE(corrections[1].Double);
    EXPECT_EQ(corrections[1].Champ, 3);
    EXPECT_EQ(corrections[3].Donnee, 10);
    // The correction carries the refused value, not the 0 that replaced it.
    EXPECT_EQ(corrections[3].Position, -4);
    const std::string message = TexteCorrectionsFormat(chemin.toStdString(), corrections);
    EXPECT_NE(message.find(chemin.toStdString()), std::string::npos);
    EXPECT_NE(message.find("GROUPEELEVE, champ 1"), std::string::npos) << message;
    EXPECT_TRUE(TexteCorrectionsFormat(chemin.toStdString(), {}).empty());
}

TEST(FormatsImportExport, ExportSansTrousEtFichierAbsent) {
    TPositionsDonneeFormat d;
    d.Ident = 0;
    d.Champs = {{1, 9}, {2, 2}, {3, 0}, {4, 5}};
    // Mode 1 closes the gaps by rank: 2, 5 and 9 become 1, 2 and 3, while a field at 0 stays out.
    NormaliserPositionsFormat(d, 1, nullptr);
    EXPECT_EQ(Positions(d), (std::vector<int32_t>{3, 1, 0, 2}));
    TPositionsDonneeFormat import = d;
    import.Champs = {{1, 9}, {2, 2}, {4, 5}};
    // Mode 0 leaves distinct positions as they are, gaps included.
    NormaliserPositionsFormat(import, 0, nullptr);
    EXPECT_EQ(Positions(import), (std::vector<int32_t>{9, 2, 5}));

    TFormatImportExport f = FormatEleves();
    // Set to something other than 9 so that the check below shows that a missing file resets the
    // separator instead of keeping the caller's value; the declared positions stay.
    f.Separateur = 44;
    std::vector<TCorrectionFormat> corrections;
    ChargerFormatImportExport("/nulle/part/Defaut.FIM", 0, f, corrections);
    EXPECT_EQ(f.Separateur, 9);
    EXPECT_EQ(Positions(f.Donnees[0]), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(corrections.empty());
}

} // namespace
} // namespace tvl
