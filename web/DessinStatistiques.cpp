// The statistics drawing objects: the stores of definitions, the panels that draw each element, the
// switching of the month-by-month histogram and bar graph on a click.
#include "web/DessinStatistiques.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <algorithm>
#include <string>

#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

// Callers first record definitions, bars, lines and texts as plain data in three stores, plus an
// ordered list of elements that refer to them by number. Construire then walks that list once,
// makes one widget per element and stacks them in the scroll box's column. Redimensionner later
// stretches the graphs to the host's width. A click on a bar reaches Basculer, which points the
// switchable elements at other definitions and redraws them in the same widgets. Numbers start at
// 1 throughout, and a data item goes to the definition added last, so the order of the adding
// calls matters.
constexpr vcl::TColor kArgentDessinStat = 0xC0C0C0;
constexpr int32_t kLargeurOrdonneeDessinStat = 40;
constexpr int32_t kHauteurLegendeDessinStat = 30;
constexpr int32_t kHauteurBandeDessinStat = 10;
constexpr int32_t kHauteurAbscisseDessinStat = 30;
constexpr int32_t kLargeurLibelleLigneDessinStat = 150;

// The constructor sets this to the newest document, and the destructor clears it only if it still
// points to the dying one. The four free functions at the end of the file read it and return null
// when it is null.
TObjetGraphique* documentCourantDessinStat = nullptr;

// Builds the font from scratch, so nothing of the control's earlier font is kept. ParentFont is
// turned off because the control now has its own font and must not follow its parent's.
void PoliceDessinStat(vcl::TControlState& c, const std::string& nom, int32_t taille, vcl::TColor couleur, vcl::TFontStyles style) {
    vcl::TFont f;
    f.SetName(nom);
    f.SetSize(taille);
    f.SetColor(couleur);
    f.SetStyle(style);
    c.SetFont(f);
    c.ParentFont = false;
}

// Starts from a copy of the current font and changes only the bold bit, so name, size, colour and
// other styles such as italic stay as they were.
void GrasDessinStat(vcl::TControlState& c, bool gras) {
    vcl::TFont f;
    f.Assign(c.Font());
    f.SetStyle(gras ? vcl::TFontStyles(f.Style() | vcl::fsBold) : vcl::TFontStyles(f.Style() & ~vcl::fsBold));
    c.SetFont(f);
    c.ParentFont = false;
}

// A panel of the toolkit: no bevel, button face, Arial 9.
TVyxPanel* PanneauDessinStat(QWidget* parent, std::vector<QWidget*>& crees) {
    auto* p = new TVyxPanel(parent);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetColor(vcl::clBtnFace);
    PoliceDessinStat(*p, "arial", 9, vcl::clBlack, 0);
    p->show();
    // The list keeps creation order, and a parent is made before its children. The Vider methods
    // rely on this when they delete from the end of the list.
    crees.push_back(p);
    return p;
}

// Negative sizes, which the callers' subtractions give in a narrow frame, become 0. The bounds are
// set before the alignment, so the panel already has its place and size when it becomes aligned.
void AlignerDessinStat(TVyxPanel* p, vcl::TAlign a, int32_t l, int32_t t, int32_t w, int32_t h) {
    p->SetBounds(l, t, std::max(0, w), std::max(0, h));
    p->SetAlign(a);
}

// A row label wider than its fixed column (the longest page names) takes a smaller size rather
// than losing its end; the column keeps its width, so the halves stay where the formulas put them.
void AjusterLibelleDessinStat(TVyxPanel& p, const std::string& texte, int32_t largeur) {
    const QString q = win::ToQString(texte);
    // Each pass measures the current size and, if the text is too wide, goes one size down. From 9
    // it tries 9, then 8, and ends at 7 without measuring again, so 7 is the floor even for a text
    // that is still too wide.
    for (int32_t taille = p.Font().Size(); taille > 7; --taille) {
        if (QFontMetrics(p.Font().ToQFont()).horizontalAdvance(q) <= largeur) return;
        vcl::TFont f;
        f.Assign(p.Font());
        f.SetSize(taille - 1);
        p.SetFont(f);
    }
}

// Takes 64 bits so that a tick label, the step times its rank, can be computed without overflowing
// 32 bits.
std::string EntierDessinStat(int64_t v) { return std::to_string(v); }

} // namespace

// ---- composed histogram ---------------------------------------------------------------------

TObjetComposeHistogramme::TObjetComposeHistogramme(QWidget* parent) : TVyxPanel(parent) {
    SetBevelOuter(TBevelCut::bvNone);
    SetColor(vcl::clBtnFace);
}

// Panels made through here are entered in crees_, which is how Vider finds them again.
TVyxPanel* TObjetComposeHistogramme::NouveauPanneau(QWidget* parent) { return PanneauDessinStat(parent, crees_); }

// Builds everything but the columns and works out the measures they need: the graph height, the
// maximum and the bar width. It must run before AjouterColonne. nombreBarres only sets the bar
// width and reserves room, so it should match the number of columns added afterwards.
void TObjetComposeHistogramme::DisposerCadre(int32_t hauteur, int32_t largeur, const DefinitionHistogramme& d,
                                             int32_t nombreBarres, ActionClicHistogramme clic) {
    // Emptying comes first because Vider also resets the click action and the maximum; done later,
    // it would wipe the values stored just below.
    Vider();
    clic_ = std::move(clic);
    maximum_ = d.Maximum;
    SetHeight(hauteur);
    PanelOrdonnee = NouveauPanneau(this);
    PanelOrdonnee->setObjectName("PanelOrdonnee");
    AlignerDessinStat(PanelOrdonnee, vcl::TAlign::alLeft, 0, 0, kLargeurOrdonneeDessinStat, hauteur);
    PanelContenant = NouveauPanneau(this);
    PanelContenant->setObjectName("PanelContenant");
    AlignerDessinStat(PanelContenant, vcl::TAlign::alClient, kLargeurOrdonneeDessinStat, 0, largeur - kLargeurOrdonneeDessinStat,
                      hauteur);

    PanelLegende = NouveauPanneau(PanelContenant);
    PanelLegende->setObjectName("PanelLegende");
    GrasDessinStat(*PanelLegende, true);
    AlignerDessinStat(PanelLegende, vcl::TAlign::alTop, 0, 0, largeur - kLargeurOrdonneeDessinStat, kHauteurLegendeDessinStat);
    // One or two, never 0 once the frame exists, since AjusterLargeur divides by it. With a width
    // of 800 and two legends, each gets (800 - 40) / 2 = 380 pixels.
    nombreLegendes_ = d.ASecondeLegende ? 2 : 1;
    const int32_t part = (largeur - kLargeurOrdonneeDessinStat) / nombreLegendes_;
    for (int32_t k = 0; k < nombreLegendes_; ++k) {
        TVyxPanel* l = NouveauPanneau(PanelLegende);
        GrasDessinStat(*l, true);
        AlignerDessinStat(l, vcl::TAlign::alLeft, k * part, 0, part, kHauteurLegendeDessinStat);
        legendes_.push_back(l);
    }
    legendes_[0]->SetAlignment(vcl::TAlignment::taLeftJustify);
    legendes_[0]->SetCaption(d.Legende);
    if (nombreLegendes_ == 2) {
        // The white square marked X is the key to the small white boxes that AjouterColonne draws
        // over the bars when there is a second legend.
        PanelLegendeCarre = NouveauPanneau(legendes_[1]);
        PanelLegendeCarre->setObjectName("PanelLegendeCarre");
        PanelLegendeCarre->SetColor(vcl::clWhite);
        PanelLegendeCarre->SetCaption("X");
        AlignerDessinStat(PanelLegendeCarre, vcl::TAlign::alLeft, 0, 0, 15, 15);
        PanelLegendeCarre->SetHeight(15);
        PanelLegendeTexte = NouveauPanneau(legendes_[1]);
        PanelLegendeTexte->setObjectName("PanelLegendeTexte");
        PanelLegendeTexte->SetAlignment(vcl::TAlignment::taLeftJustify);
        PanelLegendeTexte->SetBounds(15, 0, std::max(0, part - 15), kHauteurLegendeDessinStat);
        PanelLegendeTexte->SetCaption("  " + d.SecondeLegende);
    }

    PanelSup = NouveauPanneau(PanelContenant);
    PanelSup->setObjectName("PanelSup");
    PanelSup->SetColor(kArgentDessinStat);
    AlignerDessinStat(PanelSup, vcl::TAlign::alTop, 0, kHauteurLegendeDessinStat, largeur - kLargeurOrdonneeDessinStat,
                      kHauteurBandeDessinStat);

    // Without a message the band has no height and the graph gains those 30 pixels.
    const int32_t hauteurMessage = d.Message.empty() ? 0 : 30;
    // the message band lies under the labels: it is aligned at the bottom first
    PanelMessage = NouveauPanneau(PanelContenant);
    PanelMessage->setObjectName("PanelMessage");
    PanelMessage->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelMessage->SetCaption(d.Message);
    AlignerDessinStat(PanelMessage, vcl::TAlign::alBottom, 0, hauteur - hauteurMessage, largeur - kLargeurOrdonneeDessinStat,
                      hauteurMessage);
    PanelAbscisse = NouveauPanneau(PanelContenant);
    PanelAbscisse->setObjectName("PanelAbscisse");
    AlignerDessinStat(PanelAbscisse, vcl::TAlign::alBottom, 0, hauteur - hauteurMessage - kHauteurAbscisseDessinStat - 1,
                      largeur - kLargeurOrdonneeDessinStat, kHauteurAbscisseDessinStat);

    // What remains between the fixed bands, and the base of the bar and tick heights. For a height
    // of 200 it is 200 - 30 - 10 - 30 = 130, or 100 with a message.
    hauteurGraphe_ = hauteur - kHauteurLegendeDessinStat - kHauteurBandeDessinStat - kHauteurAbscisseDessinStat - hauteurMessage;
    PanelGraphe = NouveauPanneau(PanelContenant);
    PanelGraphe->setObjectName("PanelGraphe");
    PanelGraphe->SetColor(kArgentDessinStat);
    PoliceDessinStat(*PanelGraphe, "arial", 9, vcl::clRed, vcl::fsBold);
    PanelGraphe->SetCaption(d.TexteGraphe);
    AlignerDessinStat(PanelGraphe, vcl::TAlign::alClient, 0, kHauteurLegendeDessinStat + kHauteurBandeDessinStat,
                      largeur - kLargeurOrdonneeDessinStat, hauteurGraphe_);

    // y axis: no tick without a step, and no more ticks than the area holds
    const int32_t h = hauteurGraphe_;
    // One tick per whole step: a maximum of 100 with a step of 20 gives 5. The test for 0 avoids a
    // division by zero, and a negative quotient counts as no tick.
    int32_t n = d.Pas == 0 ? 0 : d.Maximum / d.Pas;
    if (n < 0) n = 0;
    // A tick line is 2 pixels high, so n lines need 2 * n pixels. On 130 pixels, 200 ticks are cut
    // to 65, which keeps the interval below from going negative. The product is made in 64 bits so
    // a huge count cannot overflow.
    if (n > 0 && 2 * int64_t(n) > h) n = std::max(0, h / 2);
    // The free space between two tick lines. With 130 pixels and 5 ticks it is (130 - 10) / 5 =
    // 24, so one tick uses 24 + 2 = 26 pixels. A remainder of the division stays unused at the
    // top.
    const int32_t intervalle = n == 0 ? h : (h - 2 * n) / n;
    // Starts at the bottom of the graph in the axis panel's coordinates, which include the legend
    // and the band above the graph. With 130 pixels that is 170; the first tick line lands at 170
    // - 26 = 144 and the fifth at 40, level with the top of the graph.
    int32_t y = kHauteurLegendeDessinStat + kHauteurBandeDessinStat + h;
    for (int32_t k = 1; k <= n; ++k) {
        TVyxPanel* espace = NouveauPanneau(PanelOrdonnee);
        espace->SetBounds(0, y - intervalle, 34, intervalle);
        intervalles_.push_back(espace);
        y -= intervalle + 2;
        TVyxPanel* repere = NouveauPanneau(PanelOrdonnee);
        repere->SetColor(vcl::clBlack);
        repere->SetBounds(kLargeurOrdonneeDessinStat - 6, y, 6, 2);
        graduations_.push_back(repere);
        // a label, not a panel: a panel hides a caption taller than itself
        auto* etiquette = new vcl::TLabel(PanelOrdonnee);
        etiquette->SetAutoSize(false);
        PoliceDessinStat(*etiquette, "arial", 9, vcl::clBlack, 0);
        etiquette->SetBounds(0, y, 34, 12);
        etiquette->SetCaption(EntierDessinStat(int64_t(d.Pas) * k));
        etiquette->show();
        // The label is not made by NouveauPanneau, so it has to be entered in the list by hand to
        // be deleted in the right order with the panels.
        crees_.push_back(etiquette);
        etiquettes_.push_back(etiquette);
    }

    const int32_t c = nombreBarres;
    // 50 pixels are kept free and each column needs 2 more for its marker. For 12 bars on 800
    // pixels the width is (800 - 50 - 24) / 12 = 60. It is 0 when there is no bar or when the
    // markers alone would fill the space. AjusterLargeur uses the same formula.
    largeurBarre_ = c > 0 && 2 * c < largeur - 50 ? (largeur - 50 - 2 * c) / c : 0;
    colonnes_.reserve(size_t(std::max(0, c)));
}

// Adds one column at the right of those already there. It pushes exactly one entry on each of the
// lists for values, bars, boxes, labels and markers, so one index names the same column in all
// five; PlacerColonne depends on that.
void TObjetComposeHistogramme::AjouterColonne(int32_t valeur, int32_t valeurEncadree, vcl::TColor couleur, const std::string& libelle,
                                              bool gras, bool cliquable, bool afficherCase) {
    // Before DisposerCadre, or after Vider, there is no graph to draw in and the column is
    // dropped.
    if (!PanelGraphe) return;
    const int32_t h = hauteurGraphe_;
    int32_t b = 0;
    if (valeur != 0 && maximum_ != 0) {
        // Scales the value to the graph height in 64 bits, as the product can exceed 32 bits. With
        // a maximum of 100 on 130 pixels, 50 gives 65. A value of 3 gives 3 and is raised to 10 so
        // that it can still be seen and clicked, while 0 keeps a height of 0.
        b = int32_t(int64_t(valeur) * h / maximum_);
        if (b < 10) b = 10;
    }
    // Read before the push, so it is the index of the new column.
    const size_t i = colonnes_.size();
    colonnes_.push_back({valeur, b});

    TVyxPanel* barre = NouveauPanneau(PanelGraphe);
    barre->SetColor(couleur);
    // The tag counts from 1. It is the number handed to the click action, which Basculer compares
    // with the switch numbers.
    barre->Tag = intptr_t(i + 1);
    barre->SetHint(EntierDessinStat(valeur));
    if (cliquable) {
        barre->SetCursor(vcl::crHandPoint);
        barre->OnClick = [this](vcl::TObject* s) { DonneeGraphClick(s); };
    }
    barres_.push_back(barre);

    TVyxPanel* boite = nullptr;
    if (afficherCase && valeurEncadree != 0) {
        boite = NouveauPanneau(PanelGraphe);
        boite->SetColor(vcl::clWhite);
        boite->SetCaption(EntierDessinStat(valeurEncadree));
    }
    // A column without a box still gets a null entry, otherwise the indexes of the later columns
    // would shift.
    cases_.push_back(boite);

    TVyxPanel* etiquette = NouveauPanneau(PanelAbscisse);
    etiquette->SetCaption(libelle);
    GrasDessinStat(*etiquette, gras);
    libelles_.push_back(etiquette);
    reperes_.push_back(NouveauPanneau(PanelGraphe));
    reperes_.back()->SetColor(vcl::clBlack);

    // Finds the left edge by adding up the columns already placed. With bars 60 wide, the third
    // column starts at 2 * 62 = 124.
    int32_t x = 0;
    for (size_t k = 0; k < i; ++k) x += largeurBarre_ + 2;
    PlacerColonne(i, x);
}

// Positions the parts of one column and moves x on to the next, so a caller can loop over the
// columns with the same variable. Heights come from colonnes_ and do not change here; only the
// width and the position do.
void TObjetComposeHistogramme::PlacerColonne(size_t i, int32_t& x) {
    const int32_t h = hauteurGraphe_;
    const int32_t w = largeurBarre_;
    const int32_t b = colonnes_[i].Hauteur;
    // Tops are measured downwards, so a bar of height b starts at h - b to stand on the bottom
    // edge.
    barres_[i]->SetBounds(x, h - b, w, b);
    if (TVyxPanel* boite = cases_[i]) {
        // Centres the 15-pixel box on the bar: at x = 0 with a width of 60 the left is 30 - 7 =
        // 23. With bars of 0 or 1 pixel there is nothing to centre on and the box goes to the left
        // edge.
        int32_t gauche = x + w / 2 - 7;
        if (gauche <= 0 || w <= 1) gauche = 0;
        // A bar higher than 15 carries the box at its middle: for 65 out of 130 the top is 65 + 32
        // - 7 = 90. A lower bar cannot hold it, so the box stands 15 pixels below the top of the
        // graph. It is raised so that no bar covers it.
        boite->SetBounds(gauche, b > 15 ? (h - b) + b / 2 - 7 : 15, 15, 15);
        boite->raise();
    }
    libelles_[i]->SetBounds(x, 0, w, kHauteurAbscisseDessinStat);
    x += w;
    // The black marker fills the 2-pixel gap after the bar and stands on the bottom edge of the
    // graph.
    reperes_[i]->SetBounds(x, h - 6, 2, 6);
    x += 2;
}

// Recomputes the legends' share and the bar width, then places the columns again from the left.
// The panels are kept, so hints, colours and the bold label survive; bar heights and the y axis do
// not depend on the width. Without a frame it does nothing.
void TObjetComposeHistogramme::AjusterLargeur(int32_t largeur) {
    if (!PanelLegende) return;
    const int32_t part = (largeur - kLargeurOrdonneeDessinStat) / nombreLegendes_;
    for (size_t k = 0; k < legendes_.size(); ++k) legendes_[k]->SetBounds(int32_t(k) * part, 0, std::max(0, part), kHauteurLegendeDessinStat);
    if (PanelLegendeTexte) PanelLegendeTexte->SetWidth(std::max(0, part - 15));
    const int32_t c = int32_t(colonnes_.size());
    largeurBarre_ = c > 0 && 2 * c < largeur - 50 ? (largeur - 50 - 2 * c) / c : 0;
    int32_t x = 0;
    for (size_t i = 0; i < colonnes_.size(); ++i) PlacerColonne(i, x);
}

// Returns the object to its state before DisposerCadre. Going backwards through crees_ frees each
// widget once; in creation order a parent would take its children with it and leave their pointers
// in the list dangling.
void TObjetComposeHistogramme::Vider() {
    // children first: deleting a parent frees what it holds
    for (auto it = crees_.rbegin(); it != crees_.rend(); ++it) delete *it;
    crees_.clear();
    legendes_.clear();
    colonnes_.clear();
    barres_.clear();
    libelles_.clear();
    cases_.clear();
    reperes_.clear();
    graduations_.clear();
    etiquettes_.clear();
    intervalles_.clear();
    // The null pointers also serve as the sign that no frame exists: AjouterColonne tests
    // PanelGraphe and AjusterLargeur tests PanelLegende.
    PanelOrdonnee = PanelContenant = PanelLegende = PanelMessage = PanelAbscisse = nullptr;
    PanelSup = PanelGraphe = PanelLegendeCarre = PanelLegendeTexte = nullptr;
    hauteurGraphe_ = largeurBarre_ = maximum_ = 0;
    clic_ = nullptr;
}

// Accepts only a sender found among the present bars. Its index also selects the label to set in
// bold, and the other labels lose their bold, so one column at a time is marked.
void TObjetComposeHistogramme::DonneeGraphClick(vcl::TObject* sender) {
    auto* barre = dynamic_cast<TVyxPanel*>(sender);
    if (!barre) return;
    const auto it = std::find(barres_.begin(), barres_.end(), barre);
    if (it == barres_.end()) return;
    const size_t i = size_t(it - barres_.begin());
    for (size_t k = 0; k < libelles_.size(); ++k) GrasDessinStat(*libelles_[k], k == i);
    // the action may empty this histogram: it gets copies
    const int32_t numero = int32_t(barre->Tag);
    const vcl::TColor couleur = barre->Color();
    if (ActionClicHistogramme clic = clic_) clic(numero, couleur);
}

// ---- composed bar graph ---------------------------------------------------------------------

TObjetComposeGraphBarres::TObjetComposeGraphBarres(QWidget* parent) : TVyxPanel(parent) {
    SetBevelOuter(TBevelCut::bvNone);
    SetColor(vcl::clBtnFace);
}

TVyxPanel* TObjetComposeGraphBarres::NouveauPanneau(QWidget* parent) { return PanneauDessinStat(parent, crees_); }

// Lays out the margin, the title and the row of two captions, and must run before AjouterLigne.
// nombreLignes only reserves memory; more or fewer lines may follow.
void TObjetComposeGraphBarres::DisposerCadre(int32_t hauteur, int32_t largeur, const std::string& titre,
                                             const std::string& legendeGauche, const std::string& legendeDroite,
                                             int32_t nombreLignes) {
    Vider();
    // 50 pixels of the given width are left out, and largeur_ holds the rest. AjusterLargeur takes
    // off the same 50, so both expect the full width.
    largeur_ = largeur - 50;
    SetBounds(Left(), Top(), std::max(0, largeur_), hauteur);
    TVyxPanel* marge = NouveauPanneau(this);
    AlignerDessinStat(marge, vcl::TAlign::alLeft, 0, 0, 40, hauteur);
    client_ = NouveauPanneau(this);
    AlignerDessinStat(client_, vcl::TAlign::alClient, 40, 0, largeur_ - 40, hauteur);
    PanelTitre = NouveauPanneau(client_);
    PanelTitre->setObjectName("PanelTitreGraphBarres");
    GrasDessinStat(*PanelTitre, true);
    PanelTitre->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelTitre->SetCaption(titre);
    AlignerDessinStat(PanelTitre, vcl::TAlign::alTop, 0, 0, largeur_, 30);
    TVyxPanel* rangee = NouveauPanneau(client_);
    AlignerDessinStat(rangee, vcl::TAlign::alTop, 0, 30, largeur_, 20);
    TVyxPanel* vide = NouveauPanneau(rangee);
    AlignerDessinStat(vide, vcl::TAlign::alLeft, 0, 0, kLargeurLibelleLigneDessinStat, 20);
    // below 200 pixels the share would be negative: the captions are then empty-wide
    const int32_t part = std::max(0, (largeur_ - kLargeurLibelleLigneDessinStat) / 2);
    for (int k = 0; k < 2; ++k) {
        PanelsLegendes[size_t(k)] = NouveauPanneau(rangee);
        PanelsLegendes[size_t(k)]->SetCaption(k == 0 ? legendeGauche : legendeDroite);
        AlignerDessinStat(PanelsLegendes[size_t(k)], vcl::TAlign::alLeft, kLargeurLibelleLigneDessinStat + k * part, 0, part, 20);
    }
    // The width of one half of a line, left or right. A width of 600 gives 550, less 150 for the
    // label, so each half has 200 pixels.
    moitie_ = largeur_ - kLargeurLibelleLigneDessinStat < 2 ? 0 : (largeur_ - kLargeurLibelleLigneDessinStat) / 2;
    lignes_.reserve(size_t(std::max(0, nombreLignes)));
}

void TObjetComposeGraphBarres::AjouterLigne(int32_t valeurGauche, int32_t valeurDroite, const std::string& libelle,
                                            vcl::TColor couleurGauche, vcl::TColor couleurDroite) {
    if (!client_) return;
    Ligne l;
    l.ValeurGauche = valeurGauche;
    l.ValeurDroite = valeurDroite;
    // The title takes 30 pixels and the captions 20, then each line takes 20 plus a spacer of 6.
    // The first line is therefore at 50 and the second at 76.
    const int32_t haut = 50 + int32_t(lignes_.size()) * 26;
    l.Rangee = NouveauPanneau(client_);
    GrasDessinStat(*l.Rangee, true);
    AlignerDessinStat(l.Rangee, vcl::TAlign::alTop, 0, haut, largeur_, 20);
    l.Libelle = NouveauPanneau(l.Rangee);
    l.Libelle->SetAlignment(vcl::TAlignment::taLeftJustify);
    l.Libelle->SetCaption(libelle);
    AlignerDessinStat(l.Libelle, vcl::TAlign::alLeft, 0, 0, kLargeurLibelleLigneDessinStat, 20);
    AjusterLibelleDessinStat(*l.Libelle, libelle, kLargeurLibelleLigneDessinStat);
    l.Client = NouveauPanneau(l.Rangee);
    AlignerDessinStat(l.Client, vcl::TAlign::alClient, kLargeurLibelleLigneDessinStat, 0, largeur_ - kLargeurLibelleLigneDessinStat, 20);
    const vcl::TColor couleurs[2] = {couleurGauche, couleurDroite};
    for (size_t k = 0; k < 2; ++k) {
        l.Moities[k] = NouveauPanneau(l.Client);
        l.Barres[k] = NouveauPanneau(l.Moities[k]);
        l.Barres[k]->SetColor(couleurs[k]);
        l.Textes[k] = NouveauPanneau(l.Moities[k]);
        l.Textes[k]->SetAlignment(vcl::TAlignment::taLeftJustify);
        GrasDessinStat(*l.Textes[k], true);
        l.Textes[k]->SetCaption("  " + EntierDessinStat(k == 0 ? valeurGauche : valeurDroite) + " %");
    }
    l.Espace = NouveauPanneau(client_);
    AlignerDessinStat(l.Espace, vcl::TAlign::alTop, 0, haut + 20, largeur_, 6);
    // Placed before the push because lignes_ stores a copy of the structure; the copy holds the
    // same panel pointers, which later resizes use.
    PlacerLigne(l);
    lignes_.push_back(l);
}

// Gives both halves of a line their bar and text from the current moitie_. Called for a new line
// and again for each line after a resize.
void TObjetComposeGraphBarres::PlacerLigne(Ligne& l) const {
    const int32_t moitie = moitie_;
    for (size_t k = 0; k < 2; ++k) {
        const int64_t valeur = k == 0 ? l.ValeurGauche : l.ValeurDroite;
        // The value is a percentage of the half less 45 pixels, which stay free for the text. In a
        // half of 200, a value of 50 gives 50 * 155 / 100 = 77 and 100 gives 155. The bar has no
        // length when the product is 100 or less or the half is not wider than 45.
        const int64_t produit = valeur * (moitie - 45);
        const int32_t longueur = produit > 100 && moitie > 45 ? int32_t(produit / 100) : 0;
        l.Moities[k]->SetBounds(int32_t(k) * moitie, 0, moitie, 20);
        l.Barres[k]->SetBounds(0, 0, longueur, 20);
        // The text starts where the bar ends and takes the rest of the half, so it moves with the
        // value.
        l.Textes[k]->SetBounds(longueur, 0, std::max(0, moitie - longueur), 20);
    }
}

void TObjetComposeGraphBarres::AjusterLargeur(int32_t largeur) {
    if (!client_) return;
    const int32_t w = largeur <= 50 ? 0 : largeur - 50;
    // When nothing would remain beside the label column, that is at a width of 200 or less, the
    // previous layout is kept.
    if (w <= kLargeurLibelleLigneDessinStat) return;
    largeur_ = w;
    SetWidth(w);
    const int32_t part = (w - kLargeurLibelleLigneDessinStat) / 2;
    for (int k = 0; k < 2; ++k) PanelsLegendes[size_t(k)]->SetBounds(kLargeurLibelleLigneDessinStat + k * part, 0, part, 20);
    moitie_ = w - kLargeurLibelleLigneDessinStat < 2 ? 0 : part;
    // The existing lines are widened and placed again with the new half; nothing is created or
    // deleted, and the vertical positions stay.
    for (Ligne& l : lignes_) {
        l.Rangee->SetWidth(w);
        l.Espace->SetWidth(w);
        PlacerLigne(l);
    }
}

// Deletes backwards for the same reason as the histogram's Vider. The null client_ then makes
// AjouterLigne and AjusterLargeur return at once until a new frame is laid out.
void TObjetComposeGraphBarres::Vider() {
    for (auto it = crees_.rbegin(); it != crees_.rend(); ++it) delete *it;
    crees_.clear();
    lignes_.clear();
    client_ = nullptr;
    PanelTitre = nullptr;
    PanelsLegendes = {};
    largeur_ = moitie_ = 0;
}

// ---- composed text zone ---------------------------------------------------------------------

TObjetComposeZoneTexte::TObjetComposeZoneTexte(QWidget* parent) : TVyxPanel(parent) {
    SetBevelOuter(TBevelCut::bvNone);
    SetColor(vcl::clWhite);
}

// The text is the caption of the panel itself, so there are no inner panels to track or delete.
// Basculer can later change it through DefinirTexte without touching the font.
void TObjetComposeZoneTexte::DisposerCadre(int32_t hauteur, const BlocPoliceStatistique& police, const std::string& texte) {
    SetHeight(hauteur);
    SetColor(vcl::clWhite);
    SetAlignment(vcl::TAlignment::taLeftJustify);
    PoliceDessinStat(*this, police.Nom, police.Taille, police.Couleur, police.Style);
    DefinirTexte(texte);
}

void TObjetComposeZoneTexte::DefinirTexte(const std::string& texte) { SetCaption(texte); }

// ---- scroll box -----------------------------------------------------------------------------

TObjetComposeGraphique::TObjetComposeGraphique(QWidget* parent) : TScrollBox(parent) {
    PanelPrincipal = new TVyxPanel;
    PanelPrincipal->setObjectName("PanelPrincipal");
    PanelPrincipal->SetBevelOuter(TBevelCut::bvNone);
    PanelPrincipal->SetColor(vcl::clBtnFace);
    // The column starts without any size; AjusterColonne gives it the viewport's width and the
    // height of its elements.
    PanelPrincipal->SetBounds(0, 0, 0, 0);
    SetContenu(PanelPrincipal);
}

// ---- stores ---------------------------------------------------------------------------------

const DefinitionHistogramme* TObjetHistogramme::Definition(uint32_t numero) const {
    // Definition n sits at index n - 1, which holds because the adding methods number by the
    // list's size. 0 or a number past the end gives null. The pointer goes into the vector, so
    // adding another definition can invalidate it.
    return numero >= 1 && numero <= Definitions.size() ? &Definitions[numero - 1] : nullptr;
}

// Goes through the bars of every histogram, since they share one list. AjouterBarre uses the count
// to number the next bar, and the drawing uses it to work out the bar width.
int32_t TObjetHistogramme::CompterBarres(uint32_t histogramme) const {
    return int32_t(std::count_if(Barres.begin(), Barres.end(), [&](const BarreHistogramme& b) { return b.Histogramme == histogramme; }));
}

const DefinitionGraphBarres* TObjetGraphBarres::Definition(uint32_t numero) const {
    return numero >= 1 && numero <= Definitions.size() ? &Definitions[numero - 1] : nullptr;
}

int32_t TObjetGraphBarres::CompterLignes(uint32_t graphe) const {
    return int32_t(std::count_if(Lignes.begin(), Lignes.end(), [&](const LigneGraphBarres& l) { return l.Graphe == graphe; }));
}

// ---- document -------------------------------------------------------------------------------

TObjetGraphique::TObjetGraphique(QWidget* hote)
    : histogrammes_(std::make_unique<TObjetHistogramme>()),
      graphBarres_(std::make_unique<TObjetGraphBarres>()),
      zonesTexte_(std::make_unique<TObjetZoneTexte>()) {
    defilement_ = new TObjetComposeGraphique(hote);
    defilement_->setObjectName("ObjetComposeGraphique");
    defilement_->SetAlign(vcl::TAlign::alClient);
    defilement_->show();
    // a document made while another lives replaces it as the program's one
    documentCourantDessinStat = this;
}

TObjetGraphique::~TObjetGraphique() {
    // If a newer document has taken over, destroying the older one must leave the newer one in
    // place.
    if (documentCourantDessinStat == this) documentCourantDessinStat = nullptr;
    // Deleting the box also frees the column and the widgets inside it. If the pointer held is
    // already null, the delete does nothing.
    delete defilement_.data();
}

// Plain and switchable elements of the same sort count together because they share one slot array.
// Slot 0 is not used, hence the limit of one less than the array's size. Past the limit nothing is
// added to the list and the result is false.
bool TObjetGraphique::AjouterElement(int32_t hauteur, int32_t largeur, int32_t genre, uint32_t definition) {
    auto deSorte = [genre](const ElementGraphique& e) {
        auto sorte = [](int32_t g) { return g == kElementHistogrammeBasculable ? kElementHistogramme : g == kElementGraphBarresBasculable ? kElementGraphBarres : g; };
        return sorte(e.Genre) == sorte(genre);
    };
    if (std::count_if(elements_.begin(), elements_.end(), deSorte) >= kEmplacementsObjetsStatistiques - 1) return false;
    elements_.push_back({uint32_t(elements_.size() + 1), hauteur, largeur, genre, definition});
    return true;
}

bool TObjetGraphique::AjouterZoneTexte(const std::string& texte, const BlocPoliceStatistique* police) {
    TObjetZoneTexte& z = *zonesTexte_;
    const uint32_t numero = uint32_t(z.Definitions.size() + 1);
    // The definition is stored before the element is tried, so it stays in the store even when the
    // method returns false. Without a font the store's title font is used.
    z.Definitions.push_back({numero, texte, police ? *police : z.PoliceTitre});
    return AjouterElement(20, 800, kElementZoneTexte, numero);
}

bool TObjetGraphique::AjouterHistogramme(int32_t maximum, int32_t pas, const std::string& legende, const std::string& secondeLegende,
                                         const std::string& texteGraphe, const std::string& message, vcl::TColor couleur,
                                         bool cliquable, int32_t barreSelectionnee) {
    TObjetHistogramme& s = *histogrammes_;
    const uint32_t numero = uint32_t(s.Definitions.size() + 1);
    // Whether there is a second legend follows from its text being non-empty; the drawing then
    // uses that one flag for both the legend and the white boxes. barreSelectionnee is compared
    // with bar numbers that start at 1, so 0 selects none.
    s.Definitions.push_back({numero, maximum, pas, legende, secondeLegende, !secondeLegende.empty(), texteGraphe, message, couleur,
                             cliquable, barreSelectionnee});
    return AjouterElement(200, 800, kElementHistogramme, numero);
}

bool TObjetGraphique::AjouterHistogrammeBasculable(int32_t maximum, int32_t pas, const std::string& legende,
                                                   const std::string& secondeLegende, const std::string& texteGraphe,
                                                   const std::string& message, vcl::TColor couleur, bool cliquable,
                                                   const std::string& titre, bool affiche) {
    TObjetHistogramme& s = *histogrammes_;
    const uint32_t numero = uint32_t(s.Definitions.size() + 1);
    s.Definitions.push_back(
        {numero, maximum, pas, legende, secondeLegende, !secondeLegende.empty(), texteGraphe, message, couleur, cliquable, 0});
    // Switches have their own numbering, and the second value stored is the count of histograms
    // that are not switchable. After two plain ones, the first switchable one is definition 3 and
    // switch 1, which gives 2; the next is 4 and 2, which again gives 2.
    const uint32_t bascule = uint32_t(s.Bascules.size() + 1);
    s.Bascules.push_back({bascule, numero - bascule, numero, titre});
    // With affiche false the histogram is only stored, to be brought up later by Basculer, and the
    // result is true. Only a shown one takes an element.
    return !affiche || AjouterElement(200, 800, kElementHistogrammeBasculable, numero);
}

// The bar joins the histogram added last, plain or switchable, so bars must be added before the
// next histogram is. With no histogram yet, the bar is dropped.
void TObjetGraphique::AjouterBarre(int32_t valeur, int32_t valeurEncadree, vcl::TColor couleur, const std::string& libelle) {
    TObjetHistogramme& s = *histogrammes_;
    if (s.Definitions.empty()) return;
    const uint32_t histogramme = s.Definitions.back().Numero;
    // The count is taken before the push, so the first bar of a histogram has number 1.
    s.Barres.push_back({histogramme, uint32_t(s.CompterBarres(histogramme) + 1), valeur, valeurEncadree, libelle, couleur});
}

bool TObjetGraphique::AjouterGraphBarres(int32_t nombreLignes, const std::string& titre, const std::string& legendeGauche,
                                         const std::string& legendeDroite, bool affiche) {
    TObjetGraphBarres& s = *graphBarres_;
    const uint32_t numero = uint32_t(s.Definitions.size() + 1);
    s.Definitions.push_back({numero, nombreLignes, titre.substr(0, 255), legendeGauche.substr(0, 255), legendeDroite.substr(0, 255)});
    // Ties the graph to the histogram added last, or to 0 when there is none, so the order of the
    // calls decides the link.
    const uint32_t histogramme = histogrammes_->Definitions.empty() ? 0 : histogrammes_->Definitions.back().Numero;
    s.Bascules.push_back({uint32_t(s.Bascules.size() + 1), histogramme, numero});
    return !affiche || AjouterElement(nombreLignes * 30, 600, kElementGraphBarresBasculable, numero);
}

// As with the bars, the line goes to the graph added last and is dropped when there is none.
void TObjetGraphique::AjouterLigneGraphBarres(int32_t valeurGauche, int32_t valeurDroite, const std::string& libelle,
                                              vcl::TColor couleurGauche, vcl::TColor couleurDroite) {
    TObjetGraphBarres& s = *graphBarres_;
    if (s.Definitions.empty()) return;
    const uint32_t graphe = s.Definitions.back().Numero;
    s.Lignes.push_back({graphe, uint32_t(s.CompterLignes(graphe) + 1), valeurGauche, valeurDroite, libelle, couleurGauche, couleurDroite});
}

void TObjetGraphique::ConstruireHistogramme(TObjetComposeHistogramme& c, const ElementGraphique& e, int32_t largeur,
                                            uint32_t definition, ActionClicHistogramme clic, const vcl::TColor* couleurForcee) {
    // An unknown number leaves the widget as it is. Basculer therefore checks the definition
    // before it empties the widget.
    const DefinitionHistogramme* d = histogrammes_->Definition(definition);
    if (!d) return;
    c.DisposerCadre(e.Hauteur, largeur, *d, histogrammes_->CompterBarres(definition), std::move(clic));
    for (const BarreHistogramme& b : histogrammes_->Barres) {
        if (b.Histogramme != definition) continue;
        // A forced colour wins over the rest; Basculer uses it to paint the new histogram in the
        // colour of the clicked bar. Otherwise a bar marked kCouleurBarreDuGraphe takes the
        // histogram's colour, and other bars keep their own.
        const vcl::TColor couleur = couleurForcee ? *couleurForcee : b.Couleur == kCouleurBarreDuGraphe ? d->Couleur : b.Couleur;
        c.AjouterColonne(b.Valeur, b.ValeurEncadree, couleur, b.Libelle, int32_t(b.Numero) == d->BarreSelectionnee, d->Cliquable,
                         d->ASecondeLegende);
    }
}

void TObjetGraphique::ConstruireGraphBarres(TObjetComposeGraphBarres& c, const ElementGraphique& e, int32_t largeur,
                                            uint32_t definition) {
    const DefinitionGraphBarres* d = graphBarres_->Definition(definition);
    if (!d) return;
    c.DisposerCadre(e.Hauteur, largeur, d->Titre, d->LegendeGauche, d->LegendeDroite, graphBarres_->CompterLignes(definition));
    for (const LigneGraphBarres& l : graphBarres_->Lignes)
        if (l.Graphe == definition) c.AjouterLigne(l.ValeurGauche, l.ValeurDroite, l.Libelle, l.CouleurGauche, l.CouleurDroite);
}

// Creates the widgets in list order. Each sort has its own counter, raised before use so that
// slots and object names start at 1. An element skipped by continue takes no height in the column.
void TObjetGraphique::Construire() {
    if (!defilement_) return;
    TVyxPanel* colonne = defilement_->PanelPrincipal;
    int histogrammes = 0, graphes = 0, textes = 0;
    int32_t haut = 0;
    for (const ElementGraphique& e : elements_) {
        QWidget* fait = nullptr;
        switch (e.Genre) {
            case kElementHistogramme:
            case kElementHistogrammeBasculable: {
                if (++histogrammes >= kEmplacementsObjetsStatistiques) continue;
                auto* c = new TObjetComposeHistogramme(colonne);
                c->setObjectName(QStringLiteral("ObjetComposeHistogramme%1").arg(histogrammes));
                c->SetBounds(0, haut, e.Largeur, e.Hauteur);
                histogrammes_->Emplacements[size_t(histogrammes)] = c;
                if (e.Genre == kElementHistogrammeBasculable) emplacementHistogrammeBasculable_ = histogrammes;
                // Histograms receive Basculer as their action whether they are switchable or not,
                // so a plain histogram's bars can drive the switchable one. The colours are not
                // forced at this stage.
                ConstruireHistogramme(*c, e, e.Largeur, e.Definition, [this](int32_t n, vcl::TColor k) { Basculer(n, k); }, nullptr);
                fait = c;
                break;
            }
            case kElementGraphBarres:
            case kElementGraphBarresBasculable: {
                if (++graphes >= kEmplacementsObjetsStatistiques) continue;
                auto* c = new TObjetComposeGraphBarres(colonne);
                c->setObjectName(QStringLiteral("ObjetComposeGraphBarres%1").arg(graphes));
                // The bar graph takes 50 off its width itself, so its bounds are given without
                // them, while the full width goes to ConstruireGraphBarres.
                c->SetBounds(0, haut, e.Largeur - 50, e.Hauteur);
                graphBarres_->Emplacements[size_t(graphes)] = c;
                if (e.Genre == kElementGraphBarresBasculable) emplacementGraphBarresBasculable_ = graphes;
                ConstruireGraphBarres(*c, e, e.Largeur, e.Definition);
                fait = c;
                break;
            }
            case kElementZoneTexte: {
                if (++textes >= kEmplacementsObjetsStatistiques) continue;
                const auto& defs = zonesTexte_->Definitions;
                // Definition numbers start at 1, so 0 and numbers past the end are refused before
                // the index is formed.
                if (e.Definition < 1 || e.Definition > defs.size()) continue;
                auto* c = new TObjetComposeZoneTexte(colonne);
                c->setObjectName(QStringLiteral("ObjetComposeZoneTexte%1").arg(textes));
                c->SetBounds(0, haut, e.Largeur, e.Hauteur);
                zonesTexte_->Emplacements[size_t(textes)] = c;
                c->DisposerCadre(e.Hauteur, defs[e.Definition - 1].Police, defs[e.Definition - 1].Texte);
                fait = c;
                break;
            }
            default:
                continue;
        }
        // below the elements built before it: the column stacks them in number order
        dynamic_cast<vcl::TControlState*>(fait)->SetAlign(vcl::TAlign::alTop);
        fait->show();
        // The running top of the next element: after a text of 20 and a histogram of 200, the
        // third one starts at 220.
        haut += e.Hauteur;
    }
    AjusterColonne();
}

void TObjetGraphique::AjusterColonne() {
    if (!defilement_) return;
    TVyxPanel* colonne = defilement_->PanelPrincipal;
    int32_t hauteur = 0;
    // isHidden tells whether the child itself was hidden, not whether it can be seen. That matters
    // because Redimensionner and Basculer call this while the column is hidden; a test on
    // visibility would then add up to 0.
    for (QObject* o : colonne->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden()) hauteur += w->height();
    colonne->SetBounds(0, 0, defilement_->viewport()->width(), hauteur);
    colonne->Realign();
}

void TObjetGraphique::Redimensionner(QWidget* hote) {
    if (!defilement_ || !hote) return;
    TVyxPanel* colonne = defilement_->PanelPrincipal;
    // The column is hidden while its parts move and shown again at the end, so the steps in
    // between are not drawn.
    colonne->hide();
    // Two scroll bar widths are left free. With a host of 1000 and bars of 16 pixels, the graphs
    // are given 968.
    const int32_t largeur = hote->width() - 2 * QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Slots are filled without gaps from 1, so the loop can stop at the first empty one. The width
    // is remembered because Basculer uses it to rebuild both the histogram and the bar graph.
    for (int k = 1; k < kEmplacementsObjetsStatistiques && histogrammes_->Emplacements[size_t(k)]; ++k) {
        histogrammes_->Emplacements[size_t(k)]->AjusterLargeur(largeur);
        largeurRedimensionnement_ = largeur;
    }
    for (int k = 1; k < kEmplacementsObjetsStatistiques && graphBarres_->Emplacements[size_t(k)]; ++k)
        graphBarres_->Emplacements[size_t(k)]->AjusterLargeur(largeur);
    AjusterColonne();
    colonne->show();
}

// numero is the clicked bar's number, and the switch with the same number is looked up: the third
// bar brings up switch 3 of the histograms and of the bar graphs. The first switchable element of
// each sort is handled, and the loop then stops.
void TObjetGraphique::Basculer(int32_t numero, vcl::TColor couleur) {
    if (!defilement_) return;
    TVyxPanel* colonne = defilement_->PanelPrincipal;
    colonne->hide();
    for (ElementGraphique& e : elements_) {
        if (e.Genre != kElementHistogrammeBasculable) continue;
        const BasculeHistogramme* entree = nullptr;
        for (const BasculeHistogramme& b : histogrammes_->Bascules)
            if (int64_t(b.NumeroBascule) == numero) {
                entree = &b;
                break;
            }
        if (entree && histogrammes_->Definition(entree->Definition)) {
            // The element itself is changed, so the list keeps saying which definition is on
            // screen.
            e.Definition = entree->Definition;
            if (TObjetComposeHistogramme* c = histogrammes_->Emplacements[size_t(emplacementHistogrammeBasculable_)]) {
                c->Vider();
                // No action is passed on, so a click in the redrawn histogram sets the label in
                // bold but switches nothing further.
                ConstruireHistogramme(*c, e, largeurRedimensionnement_, e.Definition, nullptr, &couleur);
            }
        }
        // the page's second text zone carries the switchable histogram's title
        if (TObjetComposeZoneTexte* z = zonesTexte_->Emplacements[2]) z->DefinirTexte(entree ? entree->Titre : std::string());
        break;
    }
    for (ElementGraphique& e : elements_) {
        if (e.Genre != kElementGraphBarresBasculable) continue;
        // When no switch has this number, the bar graph stays as it is. The histogram's part
        // differs: there the title is emptied when no entry is found.
        for (const BasculeGraphBarres& b : graphBarres_->Bascules) {
            if (int64_t(b.NumeroBascule) != numero) continue;
            if (graphBarres_->Definition(b.Definition)) {
                e.Definition = b.Definition;
                if (TObjetComposeGraphBarres* c = graphBarres_->Emplacements[size_t(emplacementGraphBarresBasculable_)]) {
                    c->Vider();
                    ConstruireGraphBarres(*c, e, largeurRedimensionnement_, e.Definition);
                }
            }
            break;
        }
        break;
    }
    // The column's height is computed again from the children before it is shown.
    AjusterColonne();
    colonne->show();
}

// The pointers returned here and below belong to the current document and end with it, so they
// should be asked for again rather than kept.
TObjetGraphique* ObjetGraphique() { return documentCourantDessinStat; }
TObjetHistogramme* ObjetHistogramme() { return documentCourantDessinStat ? &documentCourantDessinStat->Histogrammes() : nullptr; }
TObjetGraphBarres* ObjetGraphBarres() { return documentCourantDessinStat ? &documentCourantDessinStat->GraphesBarres() : nullptr; }
TObjetZoneTexte* ObjetZoneTexte() { return documentCourantDessinStat ? &documentCourantDessinStat->ZonesTexte() : nullptr; }

} // namespace tvl
