// The fonts of the printouts do not depend on the machine: every family name they use falls on a
// family scripts/install-deps installs, a name the machine lacks falls on ours (not fontconfig's
// nearest guess), the print panel's default is the family standing in for Arial, and no ligature
// glyph reaches a PDF: a reader searching "Effectif" finds it, whatever font printed it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <string>
#include <vector>

#include "ImpressionEssai.h"
#include "PagesDessineesEssai.h"
#include "platform/vcl/Graphics.h"
#include "print/panel/VclQrImprimante.h"
#include "tests/tables/EssaiTables.h"

namespace tvl {
namespace {

// A family of many ligatures that desktops often have (it comes with ghostscript); the cases that
// print with it run only where it is installed.
constexpr char kPoliceALigatures[] = "C059";

bool Installee(const char* famille) { return QFontDatabase::hasFamily(famille); }

TEST(PolicesImpression, ChaqueNomTombeSurUneFamilleInstallee) {
    const struct {
        const char* nom;
        const char* famille;
    } cas[] = {
        {"Arial", "Liberation Sans"},          {"arial ", "Liberation Sans"},
        {"Arial Black", "Liberation Sans"},    {"MS Sans Serif", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"}, {"Times", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},    {"Courier", "Liberation Mono"},
        {"Tahoma", "DejaVu Sans"},             {"Verdana", "DejaVu Sans"},
        {"System", "DejaVu Sans"},
        // absent here: our fallback, whatever fontconfig would pick
        {"Police Absente De La Machine", "Liberation Sans"}, {"Century Schoolbook", "Liberation Sans"},
        {"", "Liberation Sans"},
    };
    for (const auto& c : cas) {
        vcl::TFont f;
        f.SetName(c.nom);
        EXPECT_EQ(vcl::MapFontName(c.nom).toStdString(), c.famille) << "'" << c.nom << "'";
        EXPECT_EQ(QFontInfo(f.ToQFont()).family().toStdString(), c.famille) << "'" << c.nom << "'";
    }
    // A family installed here and chosen by name is kept.
    if (Installee(kPoliceALigatures)) {
        vcl::TFont f;
        f.SetName(kPoliceALigatures);
        // (its foundry may follow the family: "C059 [UKWN]")
        EXPECT_TRUE(QFontInfo(f.ToQFont()).family().startsWith(kPoliceALigatures)) << QFontInfo(f.ToQFont()).family().toStdString();
    }
}

// The rows and the title of a printout in the given family, exported to PDF and read back.
struct Imprime {
    std::string texte, polices;
};
Imprime ImprimerEn(const std::string& famille, const std::string& fichier) {
    test::ImpressionEssai imp(3);
    imp.Lignes = {"Effectif", "officiel", "affiche"};
    imp.R.TitrePage = "Effectif fixe";
    imp.R.Font.SetName(famille);
    imp.R.Font.SetSize(14);
    imp.R.CalculerMiseEnPage();
    if (!imp.Preparer()) return {};
    const std::string chemin = test::DossierArtefacts() + "/" + fichier;
    if (!imp.R.ExportPdf(chemin)) return {};
    imp.R.LibererPages();
    const QString f = QString::fromStdString(chemin);
    return {test::Poppler("pdftotext", {"-layout", f, "-"}), test::Poppler("pdffonts", {f})};
}

TEST(PolicesImpression, LesLigaturesNeSortentPasDansLePdf) {
    const struct {
        const char* famille;
        const char* fichier;
        const char* police;  // the font embedded in the PDF
    } cas[] = {
        {"Arial", "ligatures-arial.pdf", "LiberationSans"},
        {"Times New Roman", "ligatures-times.pdf", "LiberationSerif"},
        {"Police Absente De La Machine", "ligatures-absente.pdf", "LiberationSans"},
        {kPoliceALigatures, "ligatures-c059.pdf", kPoliceALigatures},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.famille);
        if (std::string(c.famille) == kPoliceALigatures && !Installee(kPoliceALigatures)) continue;
        const Imprime p = ImprimerEn(c.famille, c.fichier);
        ASSERT_FALSE(p.texte.empty());
        // The letters as typed, byte for byte: no compatibility folding in the comparison.
        for (const char* mot : {"Effectif fixe", "Effectif", "officiel", "affiche"})
            EXPECT_NE(p.texte.find(mot), std::string::npos) << mot << "\n" << p.texte;
        // U+FB00 to U+FB06, the Latin ligatures, are EF AC 80 to EF AC 86 in UTF-8.
        EXPECT_EQ(p.texte.find("\xEF\xAC"), std::string::npos) << p.texte;
        EXPECT_NE(p.polices.find(c.police), std::string::npos) << p.polices;
    }
}

// The print panel of a printout: its font list and the font it starts with.
TEST(PolicesImpression, LePanneauCommenceParLaFamilleQuiTientLieuDArial) {
    essai::GardeCrochet<OperationsImprimanteCourante> garde(ImprimantePanneau);
    test::ImprimantesEssai imprimantes;
    test::ImpressionEssai essai;
    TQRVCLImprimante p;
    p.SetEtat(&essai.R);
    p.SetPoliceAffichage(true);
    p.CreerFenetre();
    // Whatever the machine lists first in the alphabet (C059 where the ghostscript fonts are).
    EXPECT_EQ(p.ComboPolice->currentText(), vcl::MapFontName("Arial"));
    EXPECT_EQ(essai.R.Font.Name(), "Liberation Sans");
}

} // namespace
} // namespace tvl
