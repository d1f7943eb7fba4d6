// The establishment's letterhead drawn from the base's block: on a printed page read back from the
// PDF (the five lines in their order, a line too wide for its space shortened from its end), and
// in the preview (a bold line centred over the whole width when the logo is hidden).
#include <gtest/gtest.h>

#include <QImage>

#include "PagesDessineesEssai.h"
#include "basefile/EnteteBase.h"
#include "print/device/EnTeteEtablissement.h"
#include "print/device/UtilitairesImpression.h"

namespace tvl {
namespace {

using E = TEnTeteEtablissement;

class EnTeteEtablissementDessin : public ::testing::Test {
protected:
    void SetUp() override { avant_ = ParametresBaseCourante().ParametresEtablissement; }
    void TearDown() override { ParametresBaseCourante().ParametresEtablissement = avant_; }
    static void Poser(const E& e) { ParametresBaseCourante().ParametresEtablissement = e.Octets; }
    static E Bloc(bool logo, uint8_t alignement) {
        E e;
        e.FixerAfficherLogo(logo);
        e.FixerAfficherTexte(true);
        e.FixerTexteADroite(true);
        e.FixerLargeurLogo(133);
        e.FixerHauteurLogo(84);
        e.FixerAlignement(alignement);
        e.FixerNomPolice1("Arial");
        e.FixerNomPolice2("Arial");
        const int16_t tailles[] = {7, 7, 6, 6, 6};
        for (int i = 0; i < 5; ++i) e.FixerTaille(i, tailles[i]);
        return e;
    }
    BlocEnTete avant_{};
    std::vector<uint8_t> logo_ = Entete.Logo;
};

TEST(EnTeteEtablissement, CodesDeStyle) {
    using namespace vcl;
    const TFontStyles attendus[] = {0, fsItalic, fsBold, fsBold | fsItalic, fsUnderline, fsItalic | fsUnderline,
                                    fsBold | fsUnderline, fsBold | fsItalic | fsUnderline};
    for (int code = 0; code < 8; ++code) EXPECT_EQ(ConvertirStyleLigneEnTete(code), attendus[code]) << code;
}

TEST_F(EnTeteEtablissementDessin, LesCinqLignesDansLeurOrdreSurLaPageImprimee) {
    test::ImprimantesEssai imprimantes({"Bureau"}, "Bureau");
    // a printer of 72 dots per inch: the lines' point sizes are then pixels of the page
    auto ouvrir = SystemeImprimante.Ouvrir;
    SystemeImprimante.Ouvrir = [ouvrir](const std::string& nom) {
        auto p = ouvrir(nom);
        if (p) p->setResolution(72);
        return p;
    };
    E e = Bloc(true, 0);
    e.FixerLigne(0, "COLLEGE JEAN MOULIN");
    e.FixerLigne(1, "12 rue des Lilas");
    e.FixerLigne(2, "69000 LYON");
    e.FixerLigne(3, "Tel 04 00 00 00 00");
    e.FixerLigne(4, std::string(50, 'W'));
    e.FixerStyle(0, 2);
    Poser(e);
    Entete.Logo.clear();

    TVyxCanvasDestination& d = DestinationDessin();
    d.SetSurImprimante(true);
    VyxPrinter().Title = "En-tete";
    OuvrirApercu();
    DessinerEnTeteEtablissement(d, vcl::Rect(40, 40, 40 + 504, 40 + 168), true);
    FinDePage(true);
    TerminerDocument(true);
    Entete.Logo = logo_;

    const QString f = QString::fromStdString(test::ImprimantesEssai::Fichier("Bureau"));
    const std::string texte = test::Poppler("pdftotext", {f, "-"});
    size_t depuis = 0;
    for (const char* ligne : {"COLLEGE JEAN MOULIN", "12 rue des Lilas", "69000 LYON", "Tel 04 00 00 00 00"}) {
        const size_t p = texte.find(ligne, depuis);
        ASSERT_NE(p, std::string::npos) << ligne << "\n" << texte;
        depuis = p;
    }
    // the fifth line comes last, cut to what the text's space holds
    const size_t w = texte.find("WWWW", depuis);
    ASSERT_NE(w, std::string::npos) << texte;
    const size_t n = texte.find_first_not_of('W', w) - w;
    EXPECT_GT(n, 5u);
    EXPECT_LT(n, 50u);
}

// The dark pixels of a preview drawn from the block.
struct Encre {
    int Gauche = 1000, Droite = -1, Nombre = 0;
};
Encre Apercu(const E& e) {
    ParametresBaseCourante().ParametresEtablissement = e.Octets;
    TImageApercu image;
    image.resize(E::kLargeurCadre, E::kHauteurCadre);
    TVyxCanvasDestination& d = DestinationDessin();
    d.SetSurImprimante(false);
    d.DefinirBoiteDefilement(nullptr);
    d.DefinirImage(&image);
    DessinerEnTeteEtablissement(d, vcl::Rect(0, 0, E::kLargeurCadre, E::kHauteurCadre), false);
    d.DefinirImage(nullptr);
    const QImage i = image.Bitmap.Image();
    Encre r;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (qGray(i.pixel(x, y)) < 128) {
                r.Gauche = std::min(r.Gauche, x);
                r.Droite = std::max(r.Droite, x);
                ++r.Nombre;
            }
    return r;
}

TEST_F(EnTeteEtablissementDessin, SansLogoUneLigneGrasseCentreeSurToutLeRectangle) {
    E e = Bloc(false, 1);
    e.FixerLigne(0, "COLLEGE VELMAR");
    e.FixerStyle(0, 2);
    const Encre gras = Apercu(e);
    ASSERT_GT(gras.Nombre, 0);
    EXPECT_NEAR((gras.Gauche + gras.Droite) / 2.0, E::kLargeurCadre / 2.0, 3.0);
    e.FixerStyle(0, 0);
    const Encre normal = Apercu(e);
    EXPECT_GT(gras.Nombre, normal.Nombre * 11 / 10);
    // aligned right, it ends at the rectangle's right edge
    e.FixerAlignement(2);
    const Encre droite = Apercu(e);
    EXPECT_GE(droite.Droite, E::kLargeurCadre - 4);
    EXPECT_GT(droite.Gauche, E::kLargeurCadre / 3);
}

} // namespace
} // namespace tvl
