/*
 * Lays a month out as weeks by weekdays and keeps the items, the line occupancy and the selection
 * behind it. Items and half-days sit in maps keyed by twice the date, so lunch and dinner of a day
 * are neighbouring keys and a cell's items form one contiguous range. A refresh empties both maps,
 * lets the derived grid fill them, then rebuilds the columns, whose callbacks draw from the maps.
 * A mouse press turns the point into a selected date, line and item, which the drawing and the
 * entry then read.
 */
#include "web/TableauMensuel.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "foundation/Couleurs.h"
#include "platform/vcl/Graphics.h"
#include "web/ListesCochesInternet.h"

namespace tvl {

namespace {

// Lines are 16 pixels high but step by 17, which leaves one pixel between two bars.
constexpr int kBandeJourMensuel = 16, kHauteurLigneMensuel = 16, kPasLigneMensuel = 17, kMargeMensuel = 3;
constexpr int kHauteurTitreMensuel = 40, kBandeRepasMensuel = 20;

std::string JourEtMoisMensuel(TDateTime date) {
    int32_t a, m, j;
    DecoderDate(date, a, m, j);
    return std::to_string(j) + " " + Reglages().NomsLongsMois[m - 1];
}

void TexteCentreMensuel(vcl::TCanvas& c, const vcl::TRect& r, const std::string& texte) {
    // several lines: the painter centres each of them
    QPainter* p = c.Painter();
    if (!p) return;
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(c.Font.Size());
    f.setBold((c.Font.Style() & vcl::fsBold) != 0);
    // The font and pen are set between save and restore, so the painter gets its own state back
    // for whatever is drawn next.
    p->save();
    p->setFont(f);
    p->setPen(vcl::ToQColor(c.Font.Color()));
    QString s = vcl::AnsiToQString(texte);
    // Callers separate lines with a carriage return, while Qt breaks text at a newline.
    s.replace(QChar('\r'), QChar('\n'));
    p->drawText(r.ToQRect(), Qt::AlignCenter, s);
    p->restore();
}

} // namespace

// Moves the start of the week: an input of 1 gives 7 and an input of 2 gives 1, so a week counted
// from Sunday comes out counted from Monday.
int JourIsoTableauMensuel(TDateTime date) { return (JourDeLaSemaine(date) + 5) % 7 + 1; }

// Counts the weeks from the empty cells before the first day plus the days themselves. A 31-day
// month starting on a Saturday (w = 6) gives (30 + 5) / 7 + 1 = 6 rows; 28 days starting on a
// Monday give 27 / 7 + 1 = 4.
int RangeesTableauMensuel(int annee, int mois) {
    const TDateTime premier = EncoderDate(annee, mois, 1);
    const int w = JourIsoTableauMensuel(premier);
    return (JoursDuMois(annee, mois) - 1 + w - 1) / 7 + 1;
}

// Shares the width left after the first column and the scroll bar, and gives the division's
// remainder to the first column. With a width of 1000, a bar of 16 and 14 columns, 858 pixels
// remain: 858 / 14 - 2 = 59 for each column and 4 + 14 + 111 = 129 for the first. A column never
// goes below 50. The outputs are written only when the result is true.
bool LargeursTableauMensuel(int largeur, int colonnesDonnees, int largeurBarre, int& largeurColonne,
                            int& largeurPremiere) {
    const int disponible = largeur - 6 - 120 - largeurBarre;
    if (disponible <= 0) return false;
    const int n = std::clamp(colonnesDonnees, 1, 14);
    largeurColonne = std::max(disponible / n - 2, 50);
    largeurPremiere = disponible % n + n + 111;
    return true;
}

// The two day masks are working copies that the check boxes change; those in p_ keep their
// starting values. Virtual operations reached from this constructor run in their base version, as
// a derived grid's overrides are not active yet.
TTableauMensuel::TTableauMensuel(QWidget* parent, const ParametresTableauMensuel& p)
    : TVyxStringList(parent), p_(p), joursDejeuner_(p.joursDejeuner), joursDiner_(p.joursDiner) {
    setObjectName("TableauMensuel");
    // Line occupancy is held in a 32-bit mask, one bit per line, hence the upper bound.
    p_.lignesParJour = std::clamp(p_.lignesParJour, 1, 32);
    colonnesParJour_ = p_.avecDejeuner && p_.avecDiner ? 2 : 1;
    joursColonnes_ = 0;
    // Columns are numbered from 1 over the displayed days only. With Saturday's bit clear, day 7
    // becomes day column 6.
    for (int jour = 1; jour <= 7; ++jour)
        if (p_.joursAffiches & (1u << jour)) {
            colonneVersJour_[++joursColonnes_] = jour;
            jourVersColonne_[jour] = joursColonnes_;
        }
    imagePublie_ = ImageSansBlancListesInternet("Info");
    imageNonPublie_ = ImageSansBlancListesInternet("InfoNonPub");
    // Needs the day columns mapped above, since the boxes are created from them.
    CreerCoches();
    SurRequeteModification = [this](vcl::TObject*, TListCoord) {
        DemanderModification();
        return true;
    };
    int32_t a, m, j;
    DecoderDate(p_.premiereDate, a, m, j);
    // Comes last because it builds the grid from everything set before, opening on the first month
    // of the period.
    ChangerDeMois(a, m, 0);
}

TTableauMensuel::~TTableauMensuel() = default;

// Makes two boxes per displayed day whichever meals are shown, so a box keeps its index when the
// meals displayed change. The boxes are Qt children of the client widget, which deletes them; the
// vector only points to them.
void TTableauMensuel::CreerCoches() {
    for (int jourCol = 1; jourCol <= joursColonnes_; ++jourCol)
        for (int repas = 1; repas <= 2; ++repas) {
            auto* coche = new QCheckBox(Client());
            coche->setObjectName(QStringLiteral("CocheJour%1Repas%2").arg(colonneVersJour_[jourCol]).arg(repas));
            coche->setGeometry(0, 0, 16, 16);
            coche->setEnabled(p_.editable);
            coche->setAutoFillBackground(true);
            QPalette pal = coche->palette();
            pal.setColor(QPalette::Window, vcl::ToQColor(vcl::clBtnFace));
            coche->setPalette(pal);
            const JoursTableauMensuel jours = repas == 1 ? joursDejeuner_ : joursDiner_;
            coche->setChecked(jours & (1u << colonneVersJour_[jourCol]));
            coche->hide();
            // Taken before the push, so it is the position this box is about to occupy.
            const int index = int(coches_.size());
            // The clicked signal comes from the user's action and not from setChecked, so the
            // handler can set the box again without calling itself.
            QObject::connect(coche, &QCheckBox::clicked, coche, [this, index](bool) { CocheCliquee(index); });
            coches_.push_back(coche);
        }
}

// With two columns a day, column 4 is day column 2, half 2, hence index (2 - 1) * 2 + 2 - 1 = 3. A
// column outside the data columns gives null.
QCheckBox* TTableauMensuel::CocheDeColonne(int colonne) const {
    if (colonne < 1 || colonne > NombreColonnesDonnees()) return nullptr;
    const size_t i = size_t((JourDeColonne(colonne) - 1) * 2 + RepasDeColonne(colonne) - 1);
    return i < coches_.size() ? coches_[i] : nullptr;
}

// Reverses the index: 3 gives meal 3 % 2 + 1 = 2 and day column 3 / 2 + 1 = 2. The mask is flipped
// first and the box then set from it, so the two agree when the derived grid is told of the new
// mask. The repaint is needed because the background of empty cells depends on the mask.
void TTableauMensuel::CocheCliquee(int index) {
    const int repas = index % 2 + 1;
    const int jour = colonneVersJour_[index / 2 + 1];
    JoursTableauMensuel& jours = repas == 1 ? joursDejeuner_ : joursDiner_;
    jours ^= JoursTableauMensuel(1u << jour);
    coches_[size_t(index)]->setChecked(jours & (1u << jour));
    EnregistrerJoursActifs(repas, jours);
    Invalidate();
}

// Lunch on day 45000 gives 90000 and its dinner, at 45000.5, gives 90001. Rounding instead of
// truncating keeps a tiny floating point error from moving a date to the previous half-day.
int64_t TTableauMensuel::CleDemi(TDateTime date) { return std::llround(date * 2); }

int TTableauMensuel::JourIsoDeColonneDonnees(int colonne) const {
    const int j = JourDeColonne(colonne);
    return j >= 1 && j <= joursColonnes_ ? colonneVersJour_[j] : 1;
}

// Counts from the Monday of the week holding the first of the month, so the first and last rows
// can show days of the neighbouring months. If the month starts on a Wednesday (w = 3), Monday's
// cell in row 1 is premierJour_ - 3 + 1, two days earlier. A title row or week column is read as
// cell (1, 1).
TDateTime TTableauMensuel::DateDeCellule(int colonne, int rangee) const {
    if (colonne == 0 || rangee == 0) colonne = rangee = 1;
    const int w = JourIsoTableauMensuel(premierJour_);
    TDateTime d = premierJour_ - w + JourIsoDeColonneDonnees(colonne) + 7 * (rangee - 1);
    if (RepasDeColonne(colonne) == 2) d += 0.5;
    return d;
}

int TTableauMensuel::JourDeColonne(int colonne) const { return (colonne - 1) / colonnesParJour_ + 1; }

// In a single column the meal is dinner only when dinner alone is shown; with neither meal shown
// it counts as lunch.
int TTableauMensuel::RepasDeColonne(int colonne) const {
    if (colonnesParJour_ == 2) return (colonne - 1) % 2 + 1;
    return p_.avecDiner && !p_.avecDejeuner ? 2 : 1;
}

// The upper bound excludes the day after the last one, so the dinner of the last day, dated half a
// day later, is still inside.
bool TTableauMensuel::SelectionValide() const {
    return dateSelection_ >= p_.premiereDate && dateSelection_ < p_.derniereDate + 1 && rangee_ >= 1 && colonne_ >= 1;
}

// A month outside the period is brought back to its first or last month. Months compare as year *
// 12 + month, so December 2023 (24288) comes just before January 2024 (24289). The selection is
// dropped since its row and column belong to the old month. The items are not filled again: they
// are keyed by date, not by cell.
void TTableauMensuel::ChangerDeMois(int annee, int mois, int) {
    int32_t a, m, j;
    DecoderDate(p_.premiereDate, a, m, j);
    if (annee * 12 + mois < a * 12 + m) annee = a, mois = m;
    DecoderDate(p_.derniereDate, a, m, j);
    if (annee * 12 + mois > a * 12 + m) annee = a, mois = m;
    premierJour_ = EncoderDate(annee, mois, 1);
    dernierJour_ = EncoderDate(annee, mois, JoursDuMois(annee, mois));
    rangees_ = RangeesTableauMensuel(annee, mois);
    rangee_ = colonne_ = 0;
    objet_ = 0;
    dateSelection_ = 0;
    // hidden while rebuilt; a grid without a host is never shown as a window of its own
    const bool montrer = parentWidget() != nullptr;
    if (montrer) hide();
    ConstruireGrille();
    if (montrer) show();
    MettreAJourBoutons();
}

void TTableauMensuel::DefinirAffichageRepas(bool avecDejeuner, bool avecDiner) {
    p_.avecDejeuner = avecDejeuner;
    p_.avecDiner = avecDiner;
    colonnesParJour_ = avecDejeuner && avecDiner ? 2 : 1;
    dateSelection_ = 0;
    ligneSelection_ = 0;
    objet_ = 0;
    // The number of columns may have changed, so the widths are worked out again from the last
    // width.
    Redimensionner(-1);
}

// When the width leaves no room the grid is not refreshed and keeps its layout. That is also the
// case for -1 before a real width has been given, since the stored width is then still -1.
void TTableauMensuel::Redimensionner(int largeur) {
    if (largeur != -1) derniereLargeur_ = largeur;
    const int barre = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (!LargeursTableauMensuel(derniereLargeur_, NombreColonnesDonnees(), barre, largeurColonne_, largeurPremiere_)) return;
    Rafraichir();
}

// The + 1 adds the dinner of the last day: a period of the single day 45000 yields keys 90000 and
// 90001. Starting from an empty map also resets the colours and the lines taken.
void TTableauMensuel::RemplirDemiJournees() {
    demiJournees_.clear();
    for (int64_t k = CleDemi(p_.premiereDate); k <= CleDemi(p_.derniereDate) + 1; ++k) demiJournees_[k] = {};
}

void TTableauMensuel::Rafraichir() {
    // The half-days must exist before the derived grid fills its items, because allocating lines
    // and shading both work on this map.
    RemplirDemiJournees();
    elements_.clear();
    RemplirElements();
    ConstruireGrille();
    // Boxes still in use are shown again when their title is drawn; those of columns no longer
    // displayed stay hidden.
    for (auto* c : coches_) c->hide();
    MettreAJourBoutons();
}

bool TTableauMensuel::AjouterElement(const ElementTableauMensuel& e) {
    ElementTableauMensuel copie = e;
    if (copie.titre.size() > 255) copie.titre.resize(255);
    if (copie.texte.size() > 255) copie.texte.resize(255);
    // The first item to take a half-day and line stays; emplace leaves it untouched and reports
    // the second one as refused.
    return elements_.emplace(std::make_pair(CleDemi(e.date), e.ligne), std::move(copie)).second;
}

// The colour is handed over by reference, so what the callback writes is kept until the half-days
// are filled again.
void TTableauMensuel::ParcourirDemiJournees(const std::function<void(TDateTime, vcl::TColor&)>& f) {
    for (auto& [cle, demi] : demiJournees_) f(double(cle) / 2, demi.couleur);
}

int TTableauMensuel::AllouerLigne(TDateTime debut, TDateTime fin) {
    const auto premier = demiJournees_.lower_bound(CleDemi(debut));
    const auto apres = demiJournees_.upper_bound(CleDemi(fin));
    for (int ligne = 1; ligne <= p_.lignesParJour; ++ligne) {
        const uint32_t bit = 1u << (ligne - 1);
        bool libre = true;
        for (auto it = premier; it != apres && libre; ++it) libre = !(it->second.lignesUtilisees & bit);
        if (!libre) continue;
        for (auto it = premier; it != apres; ++it) it->second.lignesUtilisees |= bit;
        return ligne;
    }
    return 0;
}

bool TTableauMensuel::JourComplet(TDateTime date) const {
    const auto it = demiJournees_.find(CleDemi(date));
    if (it == demiJournees_.end()) return false;
    // 32 lines are handled apart, since shifting a 32-bit value by 32 is undefined in C++.
    const uint32_t toutes = p_.lignesParJour >= 32 ? 0xFFFFFFFFu : (1u << p_.lignesParJour) - 1;
    return (it->second.lignesUtilisees & toutes) == toutes;
}

// Note the parameter order, end before start. On failure date receives the first full half-day
// met; on success it is left alone.
bool TTableauMensuel::PeutDeplacer(TDateTime& date, TDateTime fin, TDateTime debut) const {
    TDateTime debutObjet = 0, finObjet = 0;
    if (objet_ != 0)
        for (const auto& [cle, e] : elements_)
            if (e.objet == objet_) {
                debutObjet = e.debut;
                finObjet = e.fin;
                break;
            }
    const auto apres = demiJournees_.upper_bound(CleDemi(fin));
    for (auto it = demiJournees_.lower_bound(CleDemi(debut)); it != apres; ++it) {
        const TDateTime d = double(it->first) / 2;
        // A full half-day does not block when the selected item already covers it, because the
        // item itself holds one of the lines there.
        if (JourComplet(d) && (d < debutObjet || d > finObjet)) {
            date = d;
            return false;
        }
    }
    return true;
}

void TTableauMensuel::ConstruireGrille() {
    SetAlign(vcl::TAlign::alClient);
    SetDefaultRowHeight(p_.lignesParJour * kHauteurLigneMensuel + kBandeJourMensuel + 2 * kMargeMensuel);
    ViderSelection();
    // The grid is rebuilt from nothing: columns left from the previous build would otherwise stay
    // beside the new ones.
    SupprimerColonnes();
    SetRowCount(rangees_ + 1);
    SetFixedCols(1);
    SetFixedRows(1);
    SetVyxOptions(AvecModification | SansSelection);
    SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goThumbTracking);
    TitresFusionnesEntiers = true;
    // This is column 0, so the data columns added next are numbered from 1, as the date and meal
    // calculations expect.
    AjouterColonne(
        "Jours", largeurPremiere_,
        [](TVyxCustomList* l, int, int, vcl::TRect& r, TListVyxDrawState) {
            l->Canvas().Font.SetStyle(vcl::fsBold);
            l->Canvas().Font.SetColor(vcl::clBlack);
            TexteCentreMensuel(l->Canvas(), r, "Jours");
        },
        nullptr, [this](TVyxCustomList*, int, int row, vcl::TRect& r, TListVyxDrawState) { DessinerSemaine(row, r); },
        nullptr, "");
    for (int c = 1; c <= NombreColonnesDonnees(); ++c)
        AjouterColonne(
            std::to_string(c), largeurColonne_,
            [this](TVyxCustomList*, int col, int, vcl::TRect& r, TListVyxDrawState) { DessinerTitreJour(col, r); }, nullptr,
            [this](TVyxCustomList*, int col, int row, vcl::TRect& r, TListVyxDrawState) { DessinerCelluleJour(col, row, r); },
            nullptr, "");
    // the two halves of a day share one title; group 0 when a day has one column
    for (int c = 1; c <= NombreColonnesDonnees(); ++c) FusionnerCellule(std::to_string(c), colonnesParJour_ == 2 ? JourDeColonne(c) : 0, 0);
    // The title is two bands of 20 pixels: the day's name above, the meal labels below.
    EcrireHauteurLigne(0, kHauteurTitreMensuel);
    Invalidate();
}

void TTableauMensuel::DessinerSemaine(int row, vcl::TRect& r) {
    if (row < 1) return;
    const int w = JourIsoTableauMensuel(premierJour_);
    const TDateTime lundi = premierJour_ - w + 1 + 7 * (row - 1);
    auto& c = Canvas();
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetColor(vcl::clBlack);
    TexteCentreMensuel(c, r, "Du " + JourEtMoisMensuel(lundi) + "\r" + "au " + JourEtMoisMensuel(lundi + 6));
}

void TTableauMensuel::DessinerTitreJour(int col, vcl::TRect& rect) {
    // With two columns a day the list hands both halves the day's merged title, filled over the line
    // between them: each half draws the whole title, the name once across the day.
    auto& c = Canvas();
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetColor(vcl::clBlack);
    c.TransparentText = true;
    vcl::TRect propre = rect;
    if (colonnesParJour_ == 2) {
        // Either half finds the lunch column of its day, so both draw the same complete title.
        const int dejeuner = RepasDeColonne(col) == 1 ? col : col - 1;
        const int diner = dejeuner + 1;
        const int largeurDejeuner = LireLargeurCol(dejeuner), largeurDiner = LireLargeurCol(diner);
        const int bandeHaut = rect.Bottom - kBandeRepasMensuel;
        vcl::TRect midi{rect.Left, bandeHaut, rect.Left + largeurDejeuner, rect.Bottom};
        vcl::TRect soir{rect.Right - largeurDiner, bandeHaut, rect.Right, rect.Bottom};
        // The part of the merged title that belongs to this column, used below to place its own
        // check box.
        propre = col == dejeuner ? vcl::TRect{midi.Left, rect.Top, midi.Right, rect.Bottom}
                                 : vcl::TRect{soir.Left, rect.Top, soir.Right, rect.Bottom};
        // the halves keep their line in the band of their labels
        if (soir.Left > midi.Right) {
            c.Brush.Style = vcl::TBrushStyle::bsSolid;
            c.Brush.Color = vcl::clBlack;
            c.FillRect(vcl::TRect{midi.Right, bandeHaut, soir.Left, rect.Bottom});
        }
        for (vcl::TRect bande : {midi, soir}) {
            const bool estMidi = bande.Left == midi.Left;
            // Keeps the label clear of the check box at the left of the band.
            bande.Left += 16;
            TexteCentreMensuel(c, bande, estMidi ? "Midi" : "Soir");
        }
    }
    vcl::TRect r = rect;
    r.Bottom -= kBandeRepasMensuel;
    const int jour = JourIsoDeColonneDonnees(col);
    // The modulo turns Sunday's 7 into 0, since the table of names starts with Sunday.
    TexteCentreMensuel(c, r, Reglages().NomsLongsJours[jour % 7]);
    // The box is placed while painting because the title's rectangle is known only here.
    if (QCheckBox* coche = CocheDeColonne(col); coche && p_.avecCoches) {
        const int haut = colonnesParJour_ == 2 ? propre.Top + kBandeRepasMensuel : propre.Top;
        coche->move(propre.Left + 2, haut + 2);
        coche->show();
    }
}

void TTableauMensuel::DessinerCelluleJour(int col, int row, vcl::TRect& rect) {
    if (col < 1 || row < 1) return;
    const TDateTime d = DateDeCellule(col, row);
    const int64_t cle = CleDemi(d);
    auto& c = Canvas();
    c.TransparentText = true;
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetSize(8);
    c.Font.SetColor(vcl::clBlack);
    // INT32_MIN sorts before any line number, so the two bounds enclose all the lines of this
    // half-day and nothing of the next.
    const auto premier = elements_.lower_bound({cle, INT32_MIN});
    const auto apres = elements_.lower_bound({cle + 1, INT32_MIN});
    const bool horsPeriode = d < p_.premiereDate || d >= p_.derniereDate + 1;
    const int jour = JourIsoDeColonneDonnees(col);
    const bool coche = (RepasDeColonne(col) == 1 ? joursDejeuner_ : joursDiner_) & (1u << jour);
    vcl::TColor fond = vcl::clWhite;
    // A cell with items stays white. An empty one takes its half-day's colour if the meal is
    // ticked, the grey of days outside the period if it has no half-day, and the closed colour if
    // it is unticked within the period.
    if (premier == apres) {
        if (coche || horsPeriode) {
            const auto demi = demiJournees_.find(cle);
            fond = demi == demiJournees_.end() ? kCouleurHorsPeriodeMensuelle : demi->second.couleur;
        } else {
            fond = kCouleurFermeMensuelle;
        }
    }
    c.Brush.Color = fond;
    c.FillRect(rect);
    // With two columns a day, the number is written in the lunch half only.
    if (!(colonnesParJour_ == 2 && RepasDeColonne(col) == 2)) {
        int32_t a, m, j;
        DecoderDate(d, a, m, j);
        c.TextOut(rect.Left + 2, rect.Top + 1, std::to_string(j));
    }
    // In text mode lines follow one another as texts are written; list mode uses each item's own
    // line instead, so its bar stays level from day to day.
    int compteur = 1;
    const bool premiereColonneJour = JourDeColonne(col) == 1;
    for (auto it = premier; it != apres; ++it) {
        const ElementTableauMensuel& e = it->second;
        vcl::TColor couleur = e.couleur, texteCouleur = CouleurTexteContrastee(e.couleur);
        if (p_.modeListe && objet_ != 0 && e.objet == objet_) couleur = vcl::clHighlight, texteCouleur = vcl::clWhite;
        if (!p_.modeListe && (it == premier || e.titre != std::prev(it)->second.titre)) {
            c.Font.SetStyle(vcl::fsBold);
            c.Font.SetSize(9);
            c.Font.SetColor(vcl::clBlack);
            vcl::TRect bande{rect.Left + 32, rect.Top, rect.Right, rect.Top + kBandeJourMensuel};
            c.TextOutClipped(bande, bande.Left, bande.Top, e.titre);
        }
        // An item's text appears where it starts, and again in the first day column of a later
        // week. Flooring the date compares whole days, so a dinner cell does not treat an item
        // begun at lunch that day as carried over.
        const std::string texte = e.commenceIci || (premiereColonneJour && e.debut < std::floor(d)) ? e.texte : std::string();
        const int index = p_.modeListe ? e.ligne : compteur;
        vcl::TRect ligne{rect.Left, rect.Top + kBandeJourMensuel + (index - 1) * kPasLigneMensuel, rect.Right,
                         rect.Top + kBandeJourMensuel + (index - 1) * kPasLigneMensuel + kHauteurLigneMensuel};
        c.Font.SetStyle(0);
        c.Font.SetSize(9);
        c.Font.SetColor(texteCouleur);
        if (p_.modeListe) {
            c.Brush.Color = couleur;
            c.FillRect(ligne);
            c.TextOutClipped(ligne, ligne.Left + 16, ligne.Top, texte);
            vcl::TRect gauche{ligne.Left, ligne.Top, ligne.Left + 16, ligne.Bottom};
            vcl::TRect droite{ligne.Right - 16, ligne.Top, ligne.Right, ligne.Bottom};
            if (premiereColonneJour && e.debut < std::floor(d)) TexteCentreMensuel(c, gauche, "...");
            if (JourDeColonne(col) == 7 && !e.finitIci) TexteCentreMensuel(c, droite, "...");
            if (e.commenceIci) c.Draw(gauche.Left, gauche.Top, e.publie ? imagePublie_ : imageNonPublie_);
        } else if (!texte.empty()) {
            c.Font.SetColor(vcl::clBlack);
            c.TextOutClipped(ligne, ligne.Left + 2, ligne.Top, texte);
            c.Draw(rect.Right - 20, rect.Bottom - 20, e.publie ? imagePublie_ : imageNonPublie_);
            ++compteur;
        }
    }
    DessinerBandeJour(c, vcl::TRect{rect.Left, rect.Top, rect.Right, rect.Top + kBandeJourMensuel}, d);
    // The cell is framed only when no item is selected in list mode, where the highlighted bar
    // already shows the selection. The frame is three nested rectangles, the first one pixel
    // outside the cell.
    if (SelectionValide() && row == rangee_ && col == colonne_ && !(p_.modeListe && objet_ != 0)) {
        c.Brush.Color = vcl::clHighlight;
        vcl::TRect cadre = rect;
        cadre.Inflate(1, 1);
        for (int i = 0; i < 3; ++i, cadre.Inflate(-1, -1)) c.FrameRect(cadre);
    }
}

// A grid that is not editable still opens an existing item, but an empty cell needs the edit
// right. The refresh follows every entry, as the items may have changed.
void TTableauMensuel::DemanderModification() {
    if (SelectionValide() && (p_.editable || objet_ != 0)) {
        SaisirElement();
        Rafraichir();
    }
}

void TTableauMensuel::MouseDown(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) {
    // the cell under the pointer is known before the list opens a double click's entry
    Designer(x, y);
    TVyxStringList::MouseDown(b, s, x, y);
}

void TTableauMensuel::KeyDown(uint16_t& key, vcl::TShiftState s) {
    TVyxStringList::KeyDown(key, s);
    if (key == vcl::VK_RETURN) {
        // A key set to 0 counts as handled in the VCL convention.
        key = 0;
        DemanderModification();
    }
}

// Turns a point into the selected cell, line and item; a point outside the data cells clears the
// date, line and item.
void TTableauMensuel::Designer(int x, int y) {
    const TListCoord cellule = CelluleSousSouris(x, y);
    if (cellule.X < 1 || cellule.Y < 1 || cellule.X > NombreColonnesDonnees() || cellule.Y > rangees_) {
        dateSelection_ = 0;
        ligneSelection_ = 0;
        objet_ = 0;
    } else {
        rangee_ = cellule.Y;
        colonne_ = cellule.X;
        dateSelection_ = DateDeCellule(colonne_, rangee_);
        vcl::TRect r;
        RectangleCellule(cellule.X, cellule.Y, r);
        const int yCellule = y - r.Top;
        ligneSelection_ = (yCellule - kBandeJourMensuel) / kPasLigneMensuel + 1;
        objet_ = 0;
        if (!(p_.modeListe && yCellule < kBandeJourMensuel)) {
            const int64_t cle = CleDemi(dateSelection_);
            // List mode needs an item on exactly the line clicked. Text mode takes the first item
            // of the half-day at that line or after it, because there the line drawn need not be
            // the item's own.
            const auto it = elements_.lower_bound({cle, ligneSelection_});
            if (it != elements_.end() && it->first.first == cle && (!p_.modeListe || it->first.second == ligneSelection_))
                objet_ = it->second.objet;
        }
    }
    MettreAJourBoutons();
    Invalidate();
}

} // namespace tvl
