// The week selector, the period chooser's answer, the criteria labels, the pictures, the templates
// chosen in place and the typed search of the punishment and sanction lists.
#include "schoollife/discipline/ListesDiscipline.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "lessons/ChoixSemainesAnnee.h"
#include "controls/VclDessin.h"
#include "dialogs/EntreesSelection.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"
#include "objectdb/Traduction.h"

namespace tvl {

// Both stay 0 until a period is stored, a state LirePeriodeListesDiscipline reports as having no
// period.
double PeriodeListesDisciplineDe = 0, PeriodeListesDisciplineA = 0;

TVyxPanel* PanneauListeDiscipline(QWidget* parent, const char* nom, vcl::TAlign a) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetAlign(a);
    return p;
}

vcl::TLabel* LibelleListeDiscipline(QWidget* parent, const char* nom, int x, int y, const std::string& texte) {
    vcl::TLabel* l = vcl::Child<vcl::TLabel>(parent, nom);
    l->SetBounds(x, y, 10, 14);
    // With automatic sizing on, the 10 by 14 given above is just a starting size and the caption
    // sets the real one.
    l->SetAutoSize(true);
    l->SetCaption(texte);
    return l;
}

TVyxSpeedButton* BoutonCritereListeDiscipline(QWidget* parent, const char* nom, int x, int y) {
    TVyxSpeedButton* b = vcl::Child<TVyxSpeedButton>(parent, nom);
    b->SetBounds(x, y, 18, 16);
    b->SetCaption("...");
    return b;
}

void PolicerTitreListeDiscipline(TVyxPanel* titre) {
    titre->SetAlignment(vcl::TAlignment::taLeftJustify);
    titre->Font().SetStyle(vcl::fsBold);
    titre->Font().SetColor(vcl::clWhite);
    titre->Font().SetName("Arial");
    // In the VCL a negative height gives the character height in pixels, here 13, rather than that
    // of the whole line cell.
    titre->Font().SetHeight(-13);
}

CritereListeDiscipline CreerCritereListeDiscipline(QWidget* boite, int x, int y, const char* bouton, const char* libelle,
                                                   const std::string& texte, const char* choisis) {
    // The button is 18 wide, so the label at x + 22 leaves a gap of 4. The chosen values start at
    // x + 92, which leaves 70 pixels for the label's text.
    return {BoutonCritereListeDiscipline(boite, bouton, x, y), LibelleListeDiscipline(boite, libelle, x + 22, y + 1, texte),
            LibelleListeDiscipline(boite, choisis, x + 92, y + 1, "")};
}

using namespace vcl;

namespace {

// The week of the school year's grid holding the date, from 1 (the grid starts on week 1's Monday).
int32_t SemaineDeLaDateListesDiscipline(double date) {
    // Days 0 to 6 after the origin give week 1 and day 7 gives week 2. Rounding down matters
    // before the origin: the day before gives week 0, where plain integer conversion would give
    // week 1.
    return int32_t(std::floor((std::trunc(date) - std::trunc(OrigineGrille())) / 7.0)) + 1;
}

QImage DessinerListesDiscipline(PictogrammeDiscipline p) {
    QImage img(14, 14, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be filled before anything is drawn on it.
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    switch (p) {
    case PictogrammeDiscipline::Lettre:
        g.setPen(QPen(QColor(60, 60, 60), 1.2));
        g.setBrush(QColor(255, 250, 220));
        g.drawRect(QRectF(1.5, 3.5, 11, 8));
        g.drawPolyline(QPolygonF({QPointF(1.5, 3.5), QPointF(7, 8), QPointF(12.5, 3.5)}));
        break;
    case PictogrammeDiscipline::SMS:
        g.setPen(QPen(QColor(40, 40, 40), 1.2));
        g.setBrush(QColor(200, 225, 255));
        g.drawRoundedRect(QRectF(3.5, 1.5, 7, 11), 1.5, 1.5);
        g.drawLine(6, 10, 8, 10);
        break;
    case PictogrammeDiscipline::Deplier:
    case PictogrammeDiscipline::Replier:
        g.setPen(QPen(QColor(70, 70, 70), 1));
        g.setBrush(Qt::white);
        g.drawRect(QRectF(2.5, 2.5, 9, 9));
        g.drawLine(4, 7, 10, 7);
        // The two signs share the box and the horizontal stroke; the vertical one turns the minus
        // into a plus.
        if (p == PictogrammeDiscipline::Deplier) g.drawLine(7, 4, 7, 10);
        break;
    }
    return img;
}

} // namespace

// ---------------------------------------------------------------- weeks

std::pair<int32_t, int32_t> SemainesDeLaPeriodeDiscipline(double debut, double fin) {
    const double y = std::trunc(OrigineGrille());
    const int32_t premiere = std::clamp(SemaineDeLaDateListesDiscipline(debut), 1, 53);
    // The end week advances until its last day, y + 7 * derniere - 1, reaches the end date. From y
    // + 3 to y + 16 the last days tried are y + 6, y + 13 and y + 20, giving weeks 1 to 3. An end
    // before the start leaves the single start week.
    int32_t derniere = premiere;
    while (derniere < 53 && y + 7.0 * derniere - 1 < std::trunc(fin)) ++derniere;
    return {premiere, derniere};
}

std::pair<double, double> PeriodeDesSemainesDiscipline(int32_t premiere, int32_t derniere) {
    const CalendrierBase cal = LireCalendrier();
    const double y = std::trunc(OrigineGrille());
    // Weeks 2 to 3 run from y + 7 to y + 20, both days included; the result is then cut to the
    // first and last days of the calendar.
    return {std::max(y + 7.0 * (premiere - 1), std::trunc(cal.PremierJour)), std::min(y + 7.0 * derniere - 1, std::trunc(cal.DernierJour))};
}

void ElargirLibelleSemainesDiscipline(TObjetDomaine& domaine) {
    const std::vector<std::string> libelles = domaine.LibelleDomaines();
    if (libelles.empty()) return;
    // Only the first caption is measured; the selector's height and 12 pixels are added to its
    // text width.
    const int libelle = domaine.Height() + QFontMetrics(domaine.font()).horizontalAdvance(AnsiToQString(libelles.front())) + 12;
    // the share the selector gives its captions when none is set
    const int avant = domaine.LeftDomaines() >= 0 ? domaine.LeftDomaines() : domaine.Width() / 8;
    if (libelle <= avant) return;
    domaine.SetLeftDomaines(libelle);
    // The width grows by as much as the caption area, so the weeks keep their room: at width 400,
    // going from 50 to 80 gives 430, with 350 left for the weeks as before.
    domaine.SetWidth(domaine.Width() - avant + libelle);
}

void TSemainesListeDiscipline::Preparer(TObjetDomaine& domaine) {
    // The selector's address is kept, and the handlers below capture this object, so both must
    // stay alive and in place for as long as the selector can call them.
    Domaine = &domaine;
    PreparerChoixSemainesAnnee(domaine, meDomaineCommeListe, TypeDomaineHebdomadaire{});
    ElargirLibelleSemainesDiscipline(domaine);
    domaine.SurPreModificationDomaine = [this](TObject*, int) { SurPreModification(); };
    domaine.SurPostModificationDomaine = [this](TObject*, int) { SurPostModification(); };
    domaine.SurAccederInfoFantome = [](TObject*, int i) {
        std::string t;
        SemaineEnTexte(i, t);
        return t;
    };
    // TColor stores blue, green, red from the high byte down: B weeks are green here and the
    // others yellow, with darker shades of the same for inert cells.
    domaine.SurCouleurCelluleActive = [](TObject*, int s) { return TColor(EstSemaineB(s) ? 0x00FF00 : 0x00FFFF); };
    domaine.SurCouleurCelluleInerte = [this](TObject*, int s) {
        const TCustomDomaine* d = Domaine ? Domaine->LireDomaine(1) : nullptr;
        // Grey takes precedence over the B week colours, for weeks beyond 55 and for those not
        // active in the domain.
        if (s > 55 || (d && !d->SemainesActives.Contient(s))) return TColor(0xC0C0C0);
        return TColor(EstSemaineB(s) ? 0x008000 : 0x008080);
    };
}

void TSemainesListeDiscipline::Definir(double debut, double fin) {
    TCustomDomaine* d = Domaine ? Domaine->LireDomaine(1) : nullptr;
    if (!d) return;
    const auto [premiere, derniere] = SemainesDeLaPeriodeDiscipline(debut, fin);
    TypeDomaineHebdomadaire semaines{};
    // The whole run is filled in, matching the unbroken selection that SurPostModification also
    // enforces.
    for (int32_t s = premiere; s <= derniere; ++s) semaines.Ajouter(s);
    d->DefinirDomaine(semaines);
    Domaine->Invalidate();
}

void TSemainesListeDiscipline::SurPreModification() {
    const TCustomDomaine* d = Domaine ? Domaine->LireDomaine(1) : nullptr;
    // Reset first, so that an empty selection does not leave the week remembered from an earlier
    // change.
    SemaineAvant = {};
    if (d && !d->Domaine.EstVide()) SemaineAvant.Ajouter(TMethodesDomaine::DerniereSemaine(d->Domaine));
}

void TSemainesListeDiscipline::SurPostModification() {
    TCustomDomaine* d = Domaine ? Domaine->LireDomaine(1) : nullptr;
    if (!d) return;
    // Runs before the new selection is read, and even when no week turns out to be chosen.
    if (AvantChangement) AvantChangement();
    TypeDomaineHebdomadaire choisies = d->Domaine;
    // A change that empties the selection falls back on the last week held before it: clearing
    // weeks 5 to 7 leaves week 7. With nothing remembered either, no period is given.
    if (choisies.EstVide()) choisies = SemaineAvant;
    if (choisies.EstVide()) return;
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(choisies), derniere = TMethodesDomaine::DerniereSemaine(choisies);
    TypeDomaineHebdomadaire continues{};
    // Gaps are filled: weeks 3 and 6 become 3, 4, 5 and 6, and the period runs from y + 14 to y +
    // 41 before it is cut to the calendar.
    for (int32_t s = premiere; s <= derniere; ++s) continues.Ajouter(s);
    d->DefinirDomaine(continues);
    const auto [debut, fin] = PeriodeDesSemainesDiscipline(premiere, derniere);
    if (DonnerPeriode) DonnerPeriode(debut, fin);
}

// ---------------------------------------------------------------- period and criteria

void DonnerPeriodeAuChoixDiscipline(double debut, double fin, void (*rappel)(TFichePeriodeAbsence*, const PeriodeDates&)) {
    // When the anchored period panel exists it receives the dates and rappel is not called from
    // here; otherwise rappel gets them with a null form, which it must accept.
    if (PanelPeriodeAbsenceAncre) ActualiserPanelPeriodeAbsence(PeriodeDates{debut, fin});
    else if (rappel) rappel(nullptr, PeriodeDates{debut, fin});
}

bool LirePeriodeListesDiscipline(double& debut, double& fin) {
    // A one-day period, with equal dates, is accepted. On failure the caller's two dates are left
    // as they were.
    if (!(PeriodeListesDisciplineDe > 0 && PeriodeListesDisciplineA >= PeriodeListesDisciplineDe)) return false;
    debut = PeriodeListesDisciplineDe;
    fin = PeriodeListesDisciplineA;
    return true;
}

void AfficherLibelleCritereDiscipline(vcl::TLabel* label, const std::vector<std::string>& noms, uint32_t total, const char* cleTous) {
    const LibelleCritere l = LibelleEnsembleChoisi(noms, total, TraduireCle(cleTous));
    label->SetCaption(l.Texte);
    label->SetHint(l.Astuce);
}

// ---------------------------------------------------------------- pictures

const QImage& ImageListesDiscipline(PictogrammeDiscipline p) {
    // Drawn once, on the first call, then shared by reference. The value of the enumeration is the
    // index, so this order must follow its declaration.
    static const QImage images[] = {DessinerListesDiscipline(PictogrammeDiscipline::Lettre), DessinerListesDiscipline(PictogrammeDiscipline::SMS),
                                    DessinerListesDiscipline(PictogrammeDiscipline::Deplier), DessinerListesDiscipline(PictogrammeDiscipline::Replier)};
    return images[int(p)];
}

void CentrerImageDiscipline(TCanvas& c, const TRect& r, const QImage& img) {
    // The division drops the odd pixel: in a cell 21 wide, a picture of 14 has 3 pixels on its
    // left and 4 on its right.
    if (!img.isNull()) c.Draw(r.Left + (r.Width() - img.width()) / 2, r.Top + (r.Height() - img.height()) / 2, img);
}

void FermerBlocDiscipline(TCanvas& c, const TRect& r) {
    c.Pen.Color = clGray;
    c.Pen.Width = 1;
    // Two one-pixel lines make the thick edge inside the cell: with Right at 100 they fall on 98
    // and 99.
    for (int x = r.Right - 2; x < r.Right; ++x) {
        c.MoveTo(x, r.Top);
        c.LineTo(x, r.Bottom);
    }
}

void DessinerSansDestinataireDiscipline(TCanvas& c, const TRect& deux, const std::string& texte) {
    c.Font.SetSize(7);
    c.Font.SetColor(clBlack);
    // The clear brush keeps the text from painting over the background; the solid style is put
    // back below for whatever is drawn next on this canvas.
    c.Brush.Style = TBrushStyle::bsClear;
    DessinerTexteDansMarges(c, deux, 2, 0, texte, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    c.Brush.Style = TBrushStyle::bsSolid;
}

// ---------------------------------------------------------------- templates

bool ChoisirModeleListeDiscipline(QWidget* ancre, bool sms, uint32_t categories, bool envoye, const std::function<bool(uint32_t modele)>& poser) {
    // A letter or message already sent keeps its template, so the chooser is not even opened.
    if (envoye) return false;
    if (!(sms ? SelectionnerSMSType(ancre) : SelectionnerLettreType(ancre, categories))) return false;
    const std::vector<uint32_t> choisis = ElementsChoisis();
    // Just the first chosen template is applied, and the result is true only if poser accepts it.
    return !choisis.empty() && poser(choisis.front());
}

// ---------------------------------------------------------------- typed search

int PositionEleveTapeDiscipline(const std::string& texte, const std::map<uint32_t, uint32_t>& premieres) {
    TTableStockage* te = UniteEleves().Table();
    if (!te) return -1;
    // Taken before the search, because both the search and the walk below move the table's current
    // record.
    TPositionSauvee garde(te);
    if (!ElevesTrouverParNomSeul(texte)) return -1;
    // the search stops on the last pupil when every name comes before the text
    const auto majuscules = [](std::string t) {
        // The unsigned char parameter matters: accented letters can be negative as plain char,
        // which toupper does not allow.
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char ch) { return char(std::toupper(ch)); });
        return t;
    };
    if (majuscules(EleveCourant().Nom.Texte()) < majuscules(texte)) return -1;
    // Starting with the pupil found, the walk follows name order to the first one present in
    // premieres and returns its row. If "DU" finds DUBOIS, who is not listed, and DUPONT follows
    // at row 4, the answer is 4. The name reached need not begin with the typed text; -1 means no
    // listed pupil from there on.
    for (bool suite = true; suite; suite = StockageAllerAuSuivant(te, UniteEleves().Description().IndexNom))
        if (const auto it = premieres.find(StockageNumeroRecordCourant(te)); it != premieres.end()) return int(it->second);
    return -1;
}

} // namespace tvl
