/*
 * Lays out and drives a stack of week selectors with preset, calendar, copy and validation
 * buttons. User actions arrive through lambdas wired in the constructor and in SetNombreDomaines.
 * A preset click turns the button's tag into a week set, combines it with the weeks of the chosen
 * selector and writes the result back through AppliquerDomaine. In OdNormal a change can open a
 * validation mode, which disables the other windows and keeps a backup until Valider accepts or
 * Annuler restores. Many setters both store their value and pass it on, since the selectors are
 * rebuilt from the stored values when their number changes.
 */
#include "controls/VclObDom.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <cmath>

#include "controls/Traduction.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"

namespace tvl {

using namespace vcl;

namespace {

// Weeks de to a, both ends included. When a is below de the loop does not run and the set stays
// empty, which is how Semaines(0, -1) makes the empty preset.
TypeDomaineHebdomadaire Semaines(int de, int a) {
    TypeDomaineHebdomadaire d{};
    for (int w = de; w <= a; ++w) d.Ajouter(w);
    return d;
}

// Set difference, byte by byte: a bit survives only where b has it clear, so 0111 minus 0010
// leaves 0101. a comes by value, so the caller's set is untouched.
TypeDomaineHebdomadaire Soustraire(TypeDomaineHebdomadaire a, const TypeDomaineHebdomadaire& b) {
    for (size_t i = 0; i < sizeof a.Octets; ++i) a.Octets[i] &= uint8_t(~b.Octets[i]);
    return a;
}

// Both tables are read with the index k of Boutons, as are the cadences in
// InitialiserObjetDomaine, so an entry cannot move in one of them alone.
const char* const kCaptions[6] = {"Période 1", "Vide", "Période 2", "Période 3", "Période 4", "Période 5"};
const char* const kImages[6] = {"BTOUT", "BRIEN", "", "B1SUR2", "B1SUR3", "B1SUR4"};

// The pictures of the definition buttons: a week strip, every week, none, or one in N.
QImage DessinerCadence(int un) {
    QImage img(24, 12, QImage::Format_ARGB32);
    img.fill(QColor(0x80, 0x80, 0x00));
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawRect(0, 2, 23, 8);
    // Eleven bars of two pixels fill the inside of the frame: the first starts at x = 1 and the
    // last, i = 10, covers 21 and 22, next to the right edge at 23. With un = 2 the bars 0, 2, 4,
    // 6, 8 and 10 are drawn. With un = 0 the first test avoids a modulo by zero and the strip
    // stays blank.
    for (int i = 0; i < 11; ++i)
        if (un > 0 && i % un == 0) p.fillRect(1 + 2 * i, 3, 2, 7, Qt::black);
    return img;
}

TVyxPanel* PanneauVclObDom(QWidget* parent) {
    auto* p = new TVyxPanel(parent);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetBevelInner(TBevelCut::bvNone);
    p->Show();
    return p;
}

class DelegueCalendrier : public QStyledItemDelegate {
public:
    DelegueCalendrier(TListeCalendrier* liste) : QStyledItemDelegate(liste), liste_(liste) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        // The list's canvas is lent the view's painter for one row, between Attach and End. The
        // font is assigned again for each row because DessinerItemParDefaut changes its colour.
        TCanvas& c = liste_->Canvas();
        c.Attach(p);
        c.Font.Assign(liste_->Font());
        liste_->DessinerItem(i.row(), TRect::From(o.rect), (o.state & QStyle::State_Selected) ? odsSelected : 0);
        c.End();
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex&) const override {
        return QSize(o.rect.width(), liste_->ItemHeight);
    }

private:
    TListeCalendrier* liste_;
};

} // namespace

// The table is built once, at the first call, and the reference stays valid afterwards. An index
// outside 0..5 falls on entry 1, the empty set, so it never reads past the table.
const TypeDomaineHebdomadaire& DomainePredefini(int bouton) {
    static const TypeDomaineHebdomadaire predefinis[6] = {Semaines(1, 52), Semaines(0, -1), Semaines(1, 13),
                                                          Semaines(14, 26), Semaines(26, 39), Semaines(40, 52)};
    return predefinis[bouton >= 0 && bouton < 6 ? bouton : 1];
}

// Has to run before SetOptionDomaine(OdDefinition), which loads the pictures by these names.
// Entries with an empty name are skipped.
void InitialiserObjetDomaine() {
    const int cadences[6] = {1, 0, 0, 2, 3, 4};
    for (int k = 0; k < 6; ++k)
        if (*kImages[k]) {
            // Captured by value below, because the drawing function is kept after this loop and
            // its table are gone.
            const int un = cadences[k];
            RegisterResource(kImages[k], TResourceType::Bitmap, [un] { return DessinerCadence(un); });
        }
}

// ---- Calendar list -----------------------------------------------------------------------------

TListeCalendrier::TListeCalendrier(QWidget* parent) : TControlT<QComboBox>(parent) {
    setItemDelegate(new DelegueCalendrier(this));
    setMaxVisibleItems(8);
    // Qt sends currentIndexChanged for changes made by code as well as by the user. remplissage_
    // tells them apart and keeps OnChange silent during DefinirItems and
    // DefinirIndexSansEvenement.
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!remplissage_ && OnChange) Guard([&] { OnChange(this); });
    });
}

void TListeCalendrier::DefinirItems(const std::vector<std::string>& items) {
    remplissage_ = true;
    const int garde = currentIndex();
    clear();
    for (const std::string& i : items) addItem(AnsiToQString(i));
    // Adding to an empty list makes Qt select row 0, so the former position is put back by hand.
    // With index 2 kept, three new items give 2 again, while two new items give -1, no choice.
    setCurrentIndex(garde < count() ? garde : -1);
    remplissage_ = false;
}

void TListeCalendrier::DefinirIndexSansEvenement(int i) {
    remplissage_ = true;
    setCurrentIndex(i);
    remplissage_ = false;
}

void TListeCalendrier::DessinerItem(int i, const TRect& r, TOwnerDrawState etat) {
    if (OnDrawItem) OnDrawItem(this, i, r, etat);
    else DessinerItemParDefaut(i, r, etat);
}

// The panel calls this directly when SurDrawItemCalendrier has no handler. Going back through
// DessinerItem would raise OnDrawItem, and so the panel's lambda, without end.
void TListeCalendrier::DessinerItemParDefaut(int i, const TRect& r, TOwnerDrawState etat) {
    TCanvas& c = Canvas();
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = (etat & odsSelected) ? clHighlight : clWindow;
    c.Font.SetColor((etat & odsSelected) ? clHighlightText : clWindowText);
    c.FillRect(r);
    c.TextRect(r, r.Left + 2, r.Top + 1, Item(i));
}

// ---- Panel -------------------------------------------------------------------------------------

TObjetDomaine::TObjetDomaine(QWidget* parent) : TVyxCustomPanel(parent) {
    // Whole days: the time of day is dropped. The last day is 363 days later because 52 weeks make
    // 364 days, the first one included.
    premierJour_ = std::floor(Maintenant());
    dernierJour_ = premierJour_ + 363;
    fontInfosMois_.Assign(Font());
    for (const char* c : kCaptions) captions_.push_back(vcl::QStringToAnsi(QString::fromUtf8(c)));

    PanelDomaines = PanneauVclObDom(this);
    PanelDomaines->SetName("PanelDomaines");
    PanelCommandes = PanneauVclObDom(this);
    PanelCommandes->SetName("PanelCommandes");
    PanelCalendrier = PanneauVclObDom(PanelCommandes);
    LabelCalendrier = new TLabel(PanelCalendrier);
    LabelCalendrier->SetAutoSize(false);
    LabelCalendrier->ParentFont = false;
    LabelCalendrier->Font().SetName("Arial");
    LabelCalendrier->Font().SetSize(8);
    LabelCalendrier->SetCaption(TraduireCle("vclobdomC") + " ");
    LabelCalendrier->OnDblClick = [this](TObject*) {
        if (SurClickEditer) SurClickEditer(this);
    };
    LabelCalendrier->Show();
    ListeCalendrier = vcl::Child<TListeCalendrier>(PanelCalendrier, "ListeCalendrier");
    ListeCalendrier->OnChange = [this](TObject*) {
        // Stored before the event, so a handler that reads ItemIndexCalendriers already gets the
        // new index.
        itemIndexCalendriers_ = ListeCalendrier->ItemIndex();
        if (SurChangeCalendrier) SurChangeCalendrier(this, itemIndexCalendriers_);
    };
    ListeCalendrier->OnClick = [this](TObject*) {
        if (SurClickCalendrier) SurClickCalendrier(this);
    };
    ListeCalendrier->OnDblClick = [this](TObject*) {
        if (SurDblClickCalendrier) SurDblClickCalendrier(ListeCalendrier);
    };
    ListeCalendrier->OnDrawItem = [this](TObject* s, int i, const TRect& r, TOwnerDrawState e) {
        if (SurDrawItemCalendrier) SurDrawItemCalendrier(s, i, r, e);
        else ListeCalendrier->DessinerItemParDefaut(i, r, e);
    };
    ListeCalendrier->Show();
    BoutonCalendrier2 = vcl::Child<TVyxSpeedButton>(PanelCalendrier, "BoutonCalendrier2").Caption("...");
    BoutonCalendrier2->Show();

    PanelBoutons = PanneauVclObDom(PanelCommandes);
    // The tag carries both the preset and the action: 0..5 replace, 6..11 add, 12..17 remove.
    // Plus[3] has tag 9, which BoutonDomaineClick splits again into preset 3 and the add action.
    auto bouton = [this](int tag, const char* police, int taille) {
        auto* b = new TVyxSpeedButton(PanelBoutons);
        b->Tag = tag;
        b->ParentFont = false;
        b->Font().SetName(police);
        b->Font().SetSize(taille);
        b->Font().SetStyle(fsBold);
        b->OnClick = [this, tag](TObject*) { BoutonDomaineClick(tag); };
        b->Show();
        return b;
    };
    for (int k = 0; k < 6; ++k) {
        Boutons[k] = bouton(k, "Arial", 8);
        Boutons[k]->SetName("Bouton" + std::to_string(k));
        Plus[k] = bouton(6 + k, "System", 14);
        Plus[k]->SetName("Plus" + std::to_string(k));
        Moins[k] = bouton(12 + k, "System", 14);
        Moins[k]->SetName("Moins" + std::to_string(k));
    }
    PanelValidation = PanneauVclObDom(PanelCommandes);
    auto validation = [this](const char* cle, const char* nom) {
        auto* b = new TVyxSpeedButton(PanelValidation);
        b->SetName(nom);
        b->ParentFont = false;
        b->Font().SetName("Arial");
        b->Font().SetSize(7);
        b->Font().SetColor(clBlack);
        b->SetCaption(TraduireCle(cle));
        b->Show();
        return b;
    };
    BoutonAnnuler = validation("vclobdomAn", "BoutonAnnuler");
    BoutonValider = validation("vclobdomVa", "BoutonValider");
    BoutonAnnuler->OnClick = [this](TObject*) { Annuler(); };
    BoutonValider->OnClick = [this](TObject*) { Valider(); };

    PanelCote = PanneauVclObDom(this);
    BoutonInfo = vcl::Child<TVyxSpeedButton>(PanelCote, "BoutonInfo").Caption("i");
    BoutonInfo->Show();
    BoutonCopie = vcl::Child<TVyxSpeedButton>(PanelCote, "BoutonCopie").Caption("=");
    BoutonCopie->OnClick = [this](TObject*) { CopierDomaine(); };
    BoutonCopie->Show();

    // Created after the other controls, since Disposer returns while Minuterie is null. A resize
    // during construction therefore cannot lay out controls that do not exist yet. The timer stays
    // stopped until CommencerEdition.
    Minuterie = new TTimer(this);
    Minuterie->SetInterval(300);
    Minuterie->SetEnabled(false);
    Minuterie->OnTimer = [this](TObject*) { Clignoter(); };

    // These calls need all the child controls made above. They create the selectors, write the
    // captions, lay everything out and, as no selector is chosen, leave the preset buttons
    // disabled.
    SetNombreDomaines(5);
    SetOptionDomaine(OdNormal);
    ActualiserBoutons();
}

TObjetDomaine::~TObjetDomaine() {
    // Without this, a panel destroyed in validation mode would leave the windows it disabled
    // unusable.
    if (EnEdition()) Application().EnableTaskWindows(*fenetresDesactivees_);
    delete Minuterie;
    // The selectors belong to domaines_ but were also given PanelDomaines as parent. They go here,
    // before Qt deletes the child panels.
    domaines_.clear();
}

TCustomDomaine* TObjetDomaine::LireDomaine(int i) const {
    return i >= 1 && i <= NombreDomaines() ? domaines_[size_t(i - 1)].get() : nullptr;
}

// Inverse of LireDomaine: returns the 1-based number, or 0 for a null pointer or a selector
// outside the list.
int TObjetDomaine::Numero(TObject* selecteur) const {
    for (size_t i = 0; i < domaines_.size(); ++i)
        if (domaines_[i].get() == selecteur) return int(i) + 1;
    return 0;
}

// ---- Selectors ---------------------------------------------------------------------------------

void TObjetDomaine::SetNombreDomaines(int n) {
    // Zero, a negative number and the present number are ignored. Another number destroys and
    // rebuilds the whole stack, and the weeks already entered are not carried over.
    if (n <= 0 || n == NombreDomaines()) return;
    // Must come before clear: domaineEdite_ points into domaines_ and would be left dangling.
    SetItemIndexDomaines(-1);
    domaines_.clear();
    for (int k = 1; k <= n; ++k) {
        // The rest of the loop copies the stored properties into the new selector. A property
        // added to the panel has to be copied here as well as in its setter, or the next rebuild
        // loses it.
        auto s = std::make_unique<TCustomDomaine>(PanelDomaines);
        TCustomDomaine* d = s.get();
        d->SetColor(PanelDomaines->Color());
        d->FontLibelle.Assign(Font());
        d->FontValeur.Assign(Font());
        d->CellHint = cellHint_;
        d->SetLeftDomaine(leftDomaines_);
        d->OnClick = [this, k](TObject*) { SetItemIndexDomaines(k); };
        d->SurPreModificationDomaine = [this, k](TObject*) { RelaisPreModification(k); };
        d->SurPostModificationDomaine = [this, k](TObject*) { RelaisPostModification(k); };
        d->SurSaisieValeurHorsInterval = [this, k](TObject*) {
            if (SurSaisieValeurHorsInterval) SurSaisieValeurHorsInterval(this, k);
        };
        d->SurModificationLibelle = [this](TObject*) {
            // Reads the labels back from the selectors. Disposer writes libelleDomaines_ into them
            // at each layout, so without this the next resize would bring the old text back.
            libelleDomaines_.clear();
            for (const auto& s : domaines_) libelleDomaines_.push_back(s->Libelle());
            if (SurModificationLibelle) SurModificationLibelle(this);
        };
        d->SurAccederInfoFantome = [this](TObject*, int c) {
            return SurAccederInfoFantome ? SurAccederInfoFantome(this, c) : std::string();
        };
        d->SurCelluleMouseMove = [this](TObject*, int c) {
            if (SurCelluleMouseMove) SurCelluleMouseMove(this, c);
        };
        // Without a handler, the first selector's colour serves the whole stack. The active colour
        // below works the same way.
        d->SurCouleurCelluleInerte = [this](TObject*, int c) {
            return SurCouleurCelluleInerte ? SurCouleurCelluleInerte(this, c) : domaines_.front()->CouleurInerte;
        };
        d->SurCouleurCelluleActive = [this](TObject*, int c) {
            return SurCouleurCelluleActive ? SurCouleurCelluleActive(this, c) : domaines_.front()->CouleurSelection();
        };
        d->AfficherTotal = afficherTotal_;
        d->Sur1Chiffre = sur1Chiffre_;
        d->FeriesSurCroixSouples = feriesSurCroixSouples_;
        d->SemainesCalendaires = semainesCalendaires_;
        d->AvecCouleursParametrables = couleursParametrables_;
        d->LibelleEditable = option_ == OdDefinition;
        d->SetPremierJour(DateEnTexteCourt(premierJour_));
        d->SetNombreSemaines(nombreSemaines_);
        d->SetBevelInner(bevelInner_);
        d->SetBevelOuter(bevelOuter_);
        d->EncadreNombre = encadre_;
        // Only the first selector receives the month settings, which is why the month setters go
        // through LireDomaine(1).
        if (k == 1) {
            d->FontInfosMois.Assign(PanelDomaines->Font());
            d->CouleurFondMois = couleurFondMois_;
            d->SetInfosMois(infosMois_);
        }
        d->Show();
        domaines_.push_back(std::move(s));
    }
    Disposer();
}

// Chooses selector i, or none when i is zero or less, which is stored as -1. A refused choice
// returns before anything changes, so the former selector stays chosen.
void TObjetDomaine::SetItemIndexDomaines(int i) {
    if (i > 0) {
        TCustomDomaine* s = LireDomaine(i);
        if (!s) return;
        // A selector that is disabled or has no active week is refused, unless its value is being
        // edited in an enabled value panel.
        const bool valeur = s->EditionValeur() && s->PanelValeur()->Enabled();
        if ((!s->Enabled() || TMethodesDomaine::NombreSemaines(s->SemainesActives) == 0) && !valeur) return;
    }
    if (domaineEdite_) domaineEdite_->DefinirSelectionne(false);
    itemIndexDomaines_ = i > 0 ? i : -1;
    domaineEdite_ = i > 0 ? LireDomaine(i) : nullptr;
    if (domaineEdite_) {
        domaineEdite_->DefinirSelectionne(true);
        domaineEdite_->AvecCouleursParametrables = couleursParametrables_;
    }
    ActualiserBoutons();
}

// Forwards the event, then chooses the selector the change comes from. In OdNormal with a selector
// already chosen, only the event is raised. CommencerEdition returns by itself outside OdNormal,
// so from here the validation mode starts only in OdNormal with no selector chosen.
void TObjetDomaine::RelaisPreModification(int numero) {
    if (SurPreModificationDomaine) SurPreModificationDomaine(this, numero);
    if (option_ != OdNormal || !domaineEdite_) {
        SetItemIndexDomaines(numero);
        CommencerEdition();
    }
}

void TObjetDomaine::RelaisPostModification(int numero) {
    if (SurPostModificationDomaine) SurPostModificationDomaine(this, numero);
}

// ---- Properties passed on ------------------------------------------------------------------------

void TObjetDomaine::SetAvecCopie(bool v) {
    avecCopie_ = v;
    Disposer();
}
// Pattern of many setters here: the value is kept for selectors made later and pushed to the
// present ones, which then redraw.
void TObjetDomaine::SetAfficherTotal(bool v) {
    afficherTotal_ = v;
    for (auto& d : domaines_) {
        d->AfficherTotal = v;
        d->Disposer();
    }
}
void TObjetDomaine::SetAvecCouleursParametrables(bool v) {
    couleursParametrables_ = v;
    for (auto& d : domaines_) {
        d->AvecCouleursParametrables = v;
        d->ToutRepeindre();
    }
}
void TObjetDomaine::SetCellHint(bool v) {
    cellHint_ = v;
    for (auto& d : domaines_) d->CellHint = v;
}
void TObjetDomaine::SetCouleurFondMois(TColor c) {
    couleurFondMois_ = c;
    if (TCustomDomaine* d = LireDomaine(1)) {
        d->CouleurFondMois = c;
        d->ToutRepeindre();
    }
}
void TObjetDomaine::SetFontInfosMois(const TFont& f) {
    fontInfosMois_.Assign(f);
    // SetNombreDomaines copies the month font of a new first selector from this panel, so the font
    // has to be set here too. Disposer follows because it reads the height of the month strip
    // again.
    PanelDomaines->SetFont(f);
    if (TCustomDomaine* d = LireDomaine(1)) {
        d->FontInfosMois.Assign(f);
        d->FontsChanged();
    }
    Disposer();
}
const TFont& TObjetDomaine::FontNombres() const {
    return domaines_.empty() ? Font() : domaines_.front()->FontNombres;
}
void TObjetDomaine::SetFontNombres(const TFont& f) {
    for (auto& d : domaines_) {
        d->FontNombres.Assign(f);
        d->FontsChanged();
    }
}
void TObjetDomaine::SetFontLibelleBouton(const TFont& f) {
    for (int k = 0; k < 6; ++k)
        for (TVyxSpeedButton* b : {Boutons[k], Plus[k], Moins[k]}) b->SetFont(f);
}
// Buttons past the end of the list get an empty hint: with four texts, buttons 4 and 5 are
// cleared.
void TObjetDomaine::SetHintBoutons(const std::vector<std::string>& h) {
    hintBoutons_ = h;
    for (int k = 0; k < 6; ++k) Boutons[k]->SetHint(size_t(k) < h.size() ? h[size_t(k)] : "");
}
void TObjetDomaine::SetInfosMois(bool v) {
    infosMois_ = v;
    if (TCustomDomaine* d = LireDomaine(1)) d->SetInfosMois(v);
    Disposer();
}
void TObjetDomaine::SetSemainesCalendaires(bool v) {
    semainesCalendaires_ = v;
    for (auto& d : domaines_) {
        d->SemainesCalendaires = v;
        d->ToutRepeindre();
    }
}
// Disposer hands the texts out. Surplus labels are not used, and a selector without an entry keeps
// the label it has.
void TObjetDomaine::SetLibelleDomaines(const std::vector<std::string>& l) {
    libelleDomaines_ = l;
    Disposer();
}
std::string TObjetDomaine::PremierJour() const { return DateEnTexteCourt(premierJour_); }
std::string TObjetDomaine::DernierJour() const { return DateEnTexteCourt(dernierJour_); }
void TObjetDomaine::SetPremierJour(const std::string& texte) {
    premierJour_ = texte.empty() ? std::floor(Maintenant()) : TexteCourtEnDate(texte);
    for (auto& d : domaines_) d->SetPremierJour(texte);
}
// The panel does not work out the date itself: the selectors take the text, then the last day and
// the number of weeks are read back from the first one.
void TObjetDomaine::SetDernierJour(const std::string& texte) {
    for (auto& d : domaines_) d->SetDernierJour(texte);
    if (!domaines_.empty()) {
        dernierJour_ = domaines_.front()->DateDernierJour();
        nombreSemaines_ = domaines_.front()->NombreSemaines();
    }
}
void TObjetDomaine::SetNombreSemaines(int n) {
    nombreSemaines_ = n;
    for (auto& d : domaines_) d->SetNombreSemaines(n);
}
void TObjetDomaine::SetSur1Chiffre(bool v) {
    sur1Chiffre_ = v;
    for (auto& d : domaines_) {
        d->Sur1Chiffre = v;
        d->ToutRepeindre();
    }
}
void TObjetDomaine::SetFeriesSurCroixSouples(bool v) {
    feriesSurCroixSouples_ = v;
    for (auto& d : domaines_) {
        d->FeriesSurCroixSouples = v;
        d->ToutRepeindre();
    }
}
void TObjetDomaine::SetLeftDomaines(int v) {
    leftDomaines_ = v;
    for (auto& d : domaines_) d->SetLeftDomaine(v);
}
void TObjetDomaine::SetWidthCommandes(int v) {
    widthCommandes_ = v;
    Disposer();
}
void TObjetDomaine::SetDomaineBevelInner(TBevelCut b) {
    bevelInner_ = b;
    for (auto& d : domaines_) d->SetBevelInner(b);
}
void TObjetDomaine::SetDomaineBevelOuter(TBevelCut b) {
    bevelOuter_ = b;
    for (auto& d : domaines_) d->SetBevelOuter(b);
}
void TObjetDomaine::SetEncadreNombreSemaines(bool v) {
    encadre_ = v;
    for (auto& d : domaines_) {
        d->EncadreNombre = v;
        d->ToutRepeindre();
    }
}
void TObjetDomaine::SetOrientationBoutons(TypeOrientationBoutons o) {
    orientation_ = o;
    Disposer();
}
void TObjetDomaine::SetSurClickInfoDomaine(TNotifyEvent e) {
    // This copy must be taken before the move below. Disposer tests it to decide whether the side
    // column is shown.
    surClickInfo_ = e;
    BoutonInfo->OnClick = std::move(e);
    ActualiserBoutons();
    Disposer();
}
void TObjetDomaine::SetSurClickBoutonCalendrier2(TNotifyEvent e) {
    BoutonCalendrier2->OnClick = std::move(e);
    ActualiserBoutons();
}

// Fills the list with "1" to "n" without raising SurChangeCalendrier. A stored index that no
// longer fits goes to the first entry: index 4 with n = 3 becomes 0. An empty list gives -1.
void TObjetDomaine::SetNombreCalendriers(int n) {
    std::vector<std::string> items;
    for (int i = 1; i <= n; ++i) items.push_back(std::to_string(i));
    ListeCalendrier->DefinirItems(items);
    if (n <= 0) itemIndexCalendriers_ = -1;
    else if (itemIndexCalendriers_ >= n) itemIndexCalendriers_ = 0;
    ListeCalendrier->DefinirIndexSansEvenement(itemIndexCalendriers_);
}

// The list is changed silently and the event is raised once by hand, even when the index is the
// same as before. An index past the end is ignored.
void TObjetDomaine::SetItemIndexCalendriers(int i) {
    if (i >= ListeCalendrier->NombreItems()) return;
    ListeCalendrier->DefinirIndexSansEvenement(i);
    itemIndexCalendriers_ = ListeCalendrier->ItemIndex();
    if (SurChangeCalendrier) SurChangeCalendrier(this, itemIndexCalendriers_);
}

// Definition mode shows pictures and no text; the other modes show captions with "+" and "-". Both
// branches reset what the other one set, so the modes can follow each other in any order.
void TObjetDomaine::SetOptionDomaine(TypeOptionDomaine o) {
    option_ = o;
    for (auto& d : domaines_) d->LibelleEditable = o == OdDefinition;
    for (int k = 0; k < 6; ++k) {
        if (o == OdDefinition) {
            Boutons[k]->SetGlyph(*kImages[k] ? LoadResource(kImages[k], TResourceType::Bitmap) : QImage());
            for (TVyxSpeedButton* b : {Boutons[k], Plus[k], Moins[k]}) b->SetCaption("");
        } else {
            Boutons[k]->SetGlyph(QImage());
            Boutons[k]->SetCaption(captions_[size_t(k)]);
            Plus[k]->SetCaption(k == 1 ? "!" : "+");
            Moins[k]->SetCaption(k == 1 ? "!" : "-");
        }
    }
    Disposer();
}

void TObjetDomaine::ApresRedimensionnement() {
    TVyxCustomPanel::ApresRedimensionnement();
    Disposer();
}

// ---- Layout --------------------------------------------------------------------------------------

void TObjetDomaine::Disposer() {
    if (!Minuterie) return;  // still building
    const int W = Width(), H = Height(), N = NombreDomaines();
    int mois = 0;
    // The height of the month strips is set aside first; what is left is shared out in equal rows.
    for (auto& d : domaines_) mois += d->HauteurMois();
    const int utile = H - mois;
    const TRect horsEcran = Bounds(-1000, -1000, 0, 0);
    if (option_ == OdSansBouton) {
        PanelCommandes->SetBounds(0, 0, 0, 0);
        PanelCote->SetBounds(0, 0, 0, 0);
        PanelDomaines->SetBounds(1, 1, W - 2, H - 1);
    } else if (orientation_ == ObDroite) {
        // A negative width means one fifth of the panel: W = 600 gives c = 120, so the selectors
        // get 478 pixels and the commands start at x = 479, or at 498 when the 19-pixel side
        // column stands between them.
        const int c = widthCommandes_ < 0 ? W / 5 : widthCommandes_;
        PanelDomaines->SetBounds(1, 1, W - c - 2, H - 1);
        const int ligne = N > 0 ? utile / N : utile;
        if ((surClickInfo_ && N > 0) || (avecCopie_ && N >= 2)) {
            PanelCote->SetBounds(W - c - 1, 1, 19, H - 2);
            // With two selectors the copy button spans both rows from the top and would cover the
            // information button, so that one is hidden.
            const bool info = !(N == 2 && avecCopie_);
            BoutonInfo->SetVisible(info);
            // On low rows the button shrinks to the row and is centred in the column: ligne = 12
            // gives a side of 10 at x = 4.
            if (ligne <= 18) BoutonInfo->SetBounds((19 - (ligne - 2)) / 2, 0, ligne - 2, ligne - 2);
            else BoutonInfo->SetBounds(0, 0, 18, 18);
            BoutonCopie->SetVisible(avecCopie_ && N > 1);
            // Spans the two lowest rows, selectors 2 and 1, the pair CopierDomaine works on. With
            // N = 5 and ligne = 40 it starts at 121 and is 80 high.
            if (avecCopie_ && N > 1) BoutonCopie->SetBounds(0, ligne * (N - 2) + 1, 19, 2 * ligne);
            PanelCommandes->SetBounds(W - c + 18, 1, c - 20, H - 2);
        } else {
            PanelCote->SetBounds(horsEcran.Left, horsEcran.Top, 19, H - 2);
            PanelCommandes->SetBounds(W - c - 1, 1, c - 1, H - 2);
        }
    } else {
        PanelCote->SetBounds(horsEcran.Left, horsEcran.Top, 19, H - 2);
        // The command row counts as one more selector row: 240 usable pixels and five selectors
        // give 40 each.
        const int h = utile / (N + 1);
        PanelCommandes->SetBounds(1, 1, W - 2, h);
        PanelDomaines->SetBounds(1, 1 + h, W - 2, H - 2 - h);
    }
    // Selector 1 at the bottom, carrying the month strip.
    if (N > 0) {
        const int r = (PanelDomaines->Height() - mois) / N;
        for (int k = 1; k <= N; ++k) {
            TCustomDomaine* d = LireDomaine(k);
            d->SetBounds(0, (N - k) * r, PanelDomaines->Width() - 1, r + d->HauteurMois() - 1);
            if (size_t(k - 1) < libelleDomaines_.size()) d->SetLibelle(libelleDomaines_[size_t(k - 1)]);
        }
    }
    DisposerCommandes();
}

void TObjetDomaine::DisposerCommandes() {
    const int w = PanelCommandes->Width(), h = PanelCommandes->Height();
    // At least 1, because the height of a row is divided by N below.
    const int N = std::max(1, NombreDomaines());
    if (option_ == OdSansBouton) {
        for (TVyxPanel* p : {PanelCalendrier, PanelBoutons, PanelValidation}) p->SetBounds(0, 0, 0, 0);
        return;
    }
    PanelCalendrier->SetVisible(option_ != OdDefinition);
    PanelValidation->SetVisible(option_ == OdNormal);
    int hauteurCalendrier = h;
    if (option_ == OdDefinition) {
        PanelBoutons->SetBounds(0, 0, w, h);
    } else if (orientation_ == ObDroite) {
        // The calendar is as high as one selector row, but takes no more than a third of the
        // height. The validation pair gets at most 20 pixels, and none outside OdNormal.
        hauteurCalendrier = std::min(h / 3, PanelDomaines->Height() / N);
        PanelCalendrier->SetBounds(0, 0, w, hauteurCalendrier);
        const int validation = option_ == OdNormal ? std::min(20, h / 4) : 0;
        PanelBoutons->SetBounds(0, hauteurCalendrier, w, h - hauteurCalendrier - validation);
        PanelValidation->SetBounds(0, h - validation, w, validation);
    } else {
        // Twelfths of the width: three for the calendar, a half as gap, six for the presets and
        // the last two for validation. With w = 600 these are 0 to 150, 175 to 475 and 500 to 600.
        const int a = w / 12;
        PanelCalendrier->SetBounds(0, 0, 3 * a, h);
        if (option_ == OdNormal) {
            PanelBoutons->SetBounds(3 * a + a / 2, 0, 6 * a, h);
            PanelValidation->SetBounds(w - 2 * a, 0, 2 * a, h);
        } else {
            const int x = 3 * a + w / 48;
            PanelBoutons->SetBounds(x, 0, w - x, h);
        }
    }
    // Calendar panel: label, list and "..." button.
    if (option_ != OdDefinition) {
        // Three eighths go to the label and the rest to the list, less 18 pixels kept for the
        // "..." button.
        const int cw = PanelCalendrier->Width(), ch = PanelCalendrier->Height(), huit = cw / 8;
        LabelCalendrier->SetBounds(1, 1, 3 * huit - 1, ch - 1);
        ListeCalendrier->SetBounds(3 * huit + 1, 0, 5 * huit - 18, ch - 1);
        ListeCalendrier->ItemHeight = ch - (orientation_ == ObDroite ? 8 : 6);
        BoutonCalendrier2->SetBounds(cw - 18, 0, 18, ch - 1);
    }
    // Validation panel: Cancel on the left half, Validate on the right.
    const int vw = PanelValidation->Width(), vh = PanelValidation->Height();
    BoutonAnnuler->SetBounds(0, 0, vw / 2, vh);
    // The right half takes the odd pixel: a width of 101 gives 50 and 51.
    BoutonValider->SetBounds(vw / 2, 0, vw - vw / 2, vh);
    DisposerBoutons(PanelBoutons->Width(), PanelBoutons->Height());
}

void TObjetDomaine::DisposerBoutons(int w, int h) {
    const bool definition = option_ == OdDefinition;
    for (int k = 0; k < 6; ++k) {
        // "Vide" never has companions but in the normal top row, where they show "!".
        const bool compagnons = !definition && !(k == 1 && (option_ == OdEdition || orientation_ == ObDroite));
        Plus[k]->SetVisible(compagnons);
        Moins[k]->SetVisible(compagnons);
        Boutons[k]->SetVisible(!(definition && k == 2));
        int x, y, largeur, hauteur;
        if (orientation_ == ObHaut) {
            int position = k;
            // Edition mode swaps the first two buttons, so "Vide" comes first.
            if (option_ == OdEdition && k < 2) position = 1 - k;
            // Each of the six places holds pas pixels plus 10 for the "+" and "-" strip. With w =
            // 300, pas is 40, the places are 50 apart and each is 48 wide, which leaves a gap of
            // 2.
            const int pas = (w - 60) / 6;
            x = position * (pas + 10);
            y = 0;
            largeur = pas + 10 - 2;
            hauteur = h;
        } else {
            // Grid of two columns and three rows. Definition mode fills it by column, the others
            // by row: button 3 stands at the top of the right column in the first case, in the
            // middle of it in the second.
            const int colonne = definition ? k / 3 : k & 1;
            const int ligne = definition ? k % 3 : (k / 2) % 3;
            largeur = w / 2 - 2;
            hauteur = h / 3 - 2;
            x = colonne * (w / 2);
            y = ligne * (h / 3);
        }
        // The strip on the left stays reserved even where the companions are hidden, so "Vide"
        // lines up with its neighbours.
        const int compagnon = definition ? 0 : 10;
        Boutons[k]->SetBounds(x + compagnon, y, largeur - compagnon, hauteur);
        Plus[k]->SetBounds(x, y, 10, hauteur / 2);
        Moins[k]->SetBounds(x, y + hauteur / 2, 10, hauteur - hauteur / 2);
    }
}

// ---- Validation mode -----------------------------------------------------------------------------

void TObjetDomaine::CommencerEdition() {
    // Returning when the mode is already on protects the backup: a second call after a change
    // would overwrite it with the changed weeks.
    if (option_ != OdNormal || EnEdition()) return;
    QWidget* fenetre = window();
    fenetresDesactivees_ = std::make_unique<std::vector<QWidget*>>(Application().DisableTaskWindows(nullptr));
    Minuterie->SetEnabled(true);
    // The panel's own window is enabled again, or the user could not reach Validate and Cancel.
    if (fenetre) fenetre->setEnabled(true);
    // The backup has to be read before the weeks are changed, so callers start the mode first and
    // write afterwards.
    if (domaineEdite_) domaineEdite_->LireDomaineActif(domaineSauve_);
    else domaineSauve_.Vider();
}

void TObjetDomaine::Clignoter() {
    vert_ = !vert_;
    for (TVyxSpeedButton* b : {BoutonAnnuler, BoutonValider}) {
        b->Font().SetColor(vert_ ? clGreen : clYellow);
        b->Invalidate();
    }
}

// Common end of Valider and Annuler. Resetting the window list is what makes EnEdition false, so
// it comes after the windows have been enabled from it. Dropping the choice then disables the
// preset buttons.
void TObjetDomaine::TerminerEdition() {
    if (fenetresDesactivees_) Application().EnableTaskWindows(*fenetresDesactivees_);
    Minuterie->SetEnabled(false);
    for (TVyxSpeedButton* b : {BoutonAnnuler, BoutonValider}) {
        b->Font().SetColor(clBlack);
        b->Invalidate();
    }
    fenetresDesactivees_.reset();
    SetItemIndexDomaines(-1);
}

void TObjetDomaine::Valider() {
    if (!EnEdition()) return;
    // A handler that returns false keeps the mode on; no handler counts as consent. The "Pre"
    // event still sees the chosen selector, the "Post" event comes when the choice is gone.
    if (SurClickValider && !SurClickValider(this)) return;
    if (SurPreValidationDomaine) SurPreValidationDomaine(this);
    TerminerEdition();
    if (SurPostValidationDomaine) SurPostValidationDomaine(this);
}

void TObjetDomaine::Annuler() {
    if (!EnEdition()) return;
    if (SurClickAnnuler && !SurClickAnnuler(this)) return;
    // The backup is written back while domaineEdite_ is still set, since TerminerEdition clears
    // it. The pointer is copied below for the same reason, for the last repaint.
    if (domaineEdite_) domaineEdite_->DefinirDomaine(domaineSauve_);
    if (SurPreAnnulationDomaine) SurPreAnnulationDomaine(this);
    TCustomDomaine* d = domaineEdite_;
    TerminerEdition();
    if (d) d->ToutRepeindre();
    if (SurPostAnnulationDomaine) SurPostAnnulationDomaine(this);
}

// ---- Buttons -------------------------------------------------------------------------------------

void TObjetDomaine::AppliquerDomaine(const TypeDomaineHebdomadaire& resultat, TypeBoutonDomaine bouton, bool avecRelais) {
    // Taken before any event is raised, because the relay and the handlers may change
    // domaineEdite_, while the result belongs to this selector.
    TCustomDomaine* d = domaineEdite_;
    const int numero = Numero(d);
    CommencerEdition();
    if (avecRelais) RelaisPreModification(numero);
    if (SurClickBoutonDomaine) SurClickBoutonDomaine(this, bouton);
    d->DefinirDomaineActif(resultat);
    if (avecRelais) RelaisPostModification(numero);
}

void TObjetDomaine::BoutonDomaineClick(int tag) {
    if (!domaineEdite_) return;
    // While an entry field is open, the click serves to close it and the preset is not applied.
    if (TesterChampSaisieActif()) {
        TerminerChampSaisieActif(false);
        return;
    }
    const int k = tag % 6;
    const bool plus = tag >= 6 && tag < 12, moins = tag >= 12;
    const auto bouton = static_cast<TypeBoutonDomaine>(k);
    TypeDomaineHebdomadaire actif;
    domaineEdite_->LireDomaineActif(actif);
    if (option_ == OdDefinition) {
        TypeDomaineHebdomadaire r = actif;
        if (k == 0) r = Semaines(1, 52);
        else if (k == 1) r.Vider();
        else if (k >= 3) TMethodesDomaine::AppliquerPeriodicite(false, false, k - 2, k - 1, r);  // one week in 2, 3, 4
        // A preset that changes nothing raises no event and opens no validation mode.
        if (!(r == actif)) AppliquerDomaine(r, bouton, true);
        return;
    }
    // The preset is first cut down to the selector's active weeks. If all are active and weeks 1
    // to 20 are set, button 3 (14 to 26) gives 14 to 26, its "+" gives 1 to 26 and its "-" gives 1
    // to 13.
    TypeDomaineHebdomadaire s = DomainePredefini(k);
    s &= domaineEdite_->SemainesActives;
    // "+" and "-" remove the hatching only from the weeks of the preset; a plain click removes it
    // from all active weeks.
    const TypeDomaineHebdomadaire hachurees =
        Soustraire(domaineEdite_->SemainesHachurees, plus || moins ? s : domaineEdite_->SemainesActives);
    domaineEdite_->DefinirSemainesHachurees(hachurees);
    TypeDomaineHebdomadaire r = s;
    if (moins) r = Soustraire(actif, s);
    else if (plus) r |= actif;
    // An unchanged result is still applied when hatched weeks remain. In OdNormal the numbered
    // events are not relayed for a button.
    if (!hachurees.EstVide() || !(r == actif)) AppliquerDomaine(r, bouton, option_ != OdNormal);
}

void TObjetDomaine::ActualiserBoutons() {
    for (int k = 0; k < 6; ++k) {
        // "Vide" is an empty preset on purpose and stays usable, but adding or removing nothing
        // makes no sense, so its companions are disabled.
        const bool actif = domaineEdite_ && (!DomainePredefini(k).EstVide() || k == 1);
        Boutons[k]->SetEnabled(actif);
        Plus[k]->SetEnabled(actif && k != 1);
        Moins[k]->SetEnabled(actif && k != 1);
    }
}

// Copies the weeks of selector 2 into selector 1 and does nothing when either is absent or both
// already agree.
void TObjetDomaine::CopierDomaine() {
    TCustomDomaine* un = LireDomaine(1);
    TCustomDomaine* deux = LireDomaine(2);
    if (!un || !deux) return;
    TypeDomaineHebdomadaire actif;
    un->LireDomaineActif(actif);
    if (deux->Domaine == actif) return;
    TCustomDomaine* garde = domaineEdite_;
    domaineEdite_ = nullptr;
    CommencerEdition();
    const bool relais = option_ != OdNormal;
    // The event is raised directly, because RelaisPreModification would also choose selector 1.
    if (relais && SurPreModificationDomaine) SurPreModificationDomaine(this, 1);
    un->DefinirDomaineActif(deux->Domaine);
    if (relais && SurPostModificationDomaine) SurPostModificationDomaine(this, 1);
    domaineEdite_ = garde;
}

} // namespace tvl
