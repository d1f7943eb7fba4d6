// A speed button linked to an action, the right-to-left bullet title, and the application's
// services run when the event loop goes idle.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "Ecran.h"
#include "controls/QzGraphiques.h"
#include "controls/VclBtns.h"
#include "foundation/Temporaires.h"
#include "platform/vcl/Forms.h"

namespace tvl {
namespace {

using namespace vcl;

// A 16 x 16 picture: a blue square in the middle, transparent around it.
QImage Pastille() {
    QImage i(16, 16, QImage::Format_ARGB32);
    i.fill(Qt::transparent);
    for (int y = 4; y < 12; ++y)
        for (int x = 4; x < 12; ++x) i.setPixel(x, y, qRgb(0, 0, 255));
    return i;
}

TEST(BoutonRapide, ActionLieeDonneSonImageSonEtatEtSonClic) {
    TImageList images;
    images.Add(QImage(16, 16, QImage::Format_ARGB32));
    images.Add(Pastille());
    TActionList liste;
    liste.Images = &images;
    auto action = std::make_unique<TAction>(&liste);
    action->SetCaption("Imprimer");
    action->SetHint("Imprime la liste");
    action->SetImageIndex(1);
    int executions = 0;
    action->OnExecute = [&](TObject* s) {
        EXPECT_EQ(s, action.get());
        ++executions;
    };

    TForm fiche;
    fiche.SetBounds(0, 0, 120, 40);
    auto* b = new TVyxSpeedButton(&fiche);
    b->SetBounds(4, 4, 100, 26);
    b->SetAction(action.get());
    EXPECT_EQ(b->Caption(), "Imprimer");
    EXPECT_EQ(b->Hint(), "Imprime la liste");
    ASSERT_EQ(b->Glyph().size(), QSize(16, 16));
    EXPECT_EQ(b->NumGlyphs(), 1);
    EXPECT_EQ(b->Glyph().pixel(0, 0), qRgb(255, 0, 255));  // copied over fuchsia
    EXPECT_EQ(b->GlyphTransparentColor(), clFuchsia);
    const QImage haut = b->ImageEtat(TEtatBouton::bsUp);
    EXPECT_EQ(qAlpha(haut.pixel(0, 0)), 0);  // the fuchsia does not show
    EXPECT_EQ(haut.pixel(8, 8), qRgb(0, 0, 255));

    // a click without OnClick runs the action; with OnClick, OnClick alone
    b->Click();
    EXPECT_EQ(executions, 1);
    int clics = 0;
    b->OnClick = [&](TObject*) { ++clics; };
    b->Click();
    EXPECT_EQ(executions, 1);
    EXPECT_EQ(clics, 1);

    // the action's changes follow; its picture never replaces a glyph already there
    action->SetEnabled(false);
    EXPECT_FALSE(b->Enabled());
    action->SetCaption("Aper\xE7u");
    EXPECT_EQ(b->Caption(), "Aper\xE7u");
    action->SetImageIndex(0);
    EXPECT_EQ(b->Glyph().pixel(8, 8), qRgb(0, 0, 255));
    fiche.Show();
    test::SauverImage(&fiche, "bouton-action");

    // an action freed first leaves the button unlinked
    action.reset();
    EXPECT_EQ(b->Action(), nullptr);
    b->OnClick = nullptr;
    b->Click();

    // a button with a glyph of its own keeps it
    TAction autre(&liste);
    autre.SetImageIndex(1);
    auto* c = new TVyxSpeedButton(&fiche);
    QImage propre(16, 16, QImage::Format_ARGB32);
    propre.fill(Qt::red);
    c->SetGlyph(propre);
    c->SetAction(&autre);
    EXPECT_EQ(c->Glyph().pixel(8, 8), qRgb(255, 0, 0));
    EXPECT_EQ(c->GlyphTransparentColor(), 0x008080u);
}

TEST(PuceTitre, DeDroiteAGaucheSeulementSousUneLocaleDuMoyenOrient) {
    TForm fiche;
    fiche.SetBounds(0, 0, 300, 30);
    auto* t = new TQzPuceTitre(&fiche);
    t->SetBounds(0, 0, 300, 10);
    t->SetCaption("Titre");
    QImage puce(10, 10, QImage::Format_ARGB32);
    puce.fill(Qt::darkBlue);
    t->SetPicture(puce);
    t->BiDiMode = TBiDiMode::bdRightToLeft;
    const bool avant = SysLocale().MiddleEast;

    SysLocale().MiddleEast = false;  // the mode alone changes nothing
    auto g = t->Disposer();
    EXPECT_EQ(g.image.Left, 0);

    SysLocale().MiddleEast = true;
    auto d = t->Disposer();
    TCanvas m;
    m.Font.Assign(t->Font());
    const int w = m.TextWidth("Titre");
    const int h = t->Height();
    EXPECT_EQ(d.image.Left, 300 - 10 - 6);
    EXPECT_EQ(d.image.Right, 299);
    EXPECT_EQ(d.texte.Right, d.image.Left);
    EXPECT_EQ(d.texte.Left, d.image.Left - w);
    EXPECT_EQ(d.trait.Left, 0);
    EXPECT_EQ(d.trait.Right, d.texte.Left - 5);
    EXPECT_EQ(d.trait.Bottom - d.trait.Top, t->LargeurTrait);  // as thick as from the left
    EXPECT_EQ(d.trait.Bottom, h - 3);
    // a caption wider than the room left starts at the left edge
    t->SetCaption(std::string(100, 'W'));
    EXPECT_EQ(t->Disposer().texte.Left, 0);
    t->SetCaption("Section du formulaire");
    fiche.SetColor(clWhite);
    fiche.Show();
    test::SauverImage(&fiche, "puce-titre-droite-a-gauche");
    SysLocale().MiddleEast = avant;
}

class Temoin : public TObjetTemporaire {
public:
    explicit Temoin(bool* libere) : TObjetTemporaire(true), libere_(libere) {}
    ~Temoin() override { *libere_ = true; }

private:
    bool* libere_;
};

TEST(Oisivete, LesServicesTournentQuandLaBoucleNAPlusRienAFaire) {
    bool libere = false;
    new Temoin(&libere);
    EXPECT_FALSE(libere);
    QEventLoop boucle;
    QTimer::singleShot(30, &boucle, &QEventLoop::quit);
    boucle.exec();
    EXPECT_TRUE(libere);
}

} // namespace
} // namespace tvl
