/*
 * Declares the panel, its calendar list and the enumerations they share. Callers set properties
 * and handlers, and the panel reports back through the "Sur" events. Between CommencerEdition and
 * TerminerEdition the panel holds a list of disabled windows, and that list is also the mark of
 * the validation mode. The child controls are public, but their bounds are rewritten at each
 * layout.
 */
#pragma once
// The domain object panel: one or more week selectors stacked over a common month strip, with, around
// them and on demand, a calendar list, six preset buttons with their "+" and "-", an information button,
// a copy button, and Validate and Cancel buttons that hold the application in a validation mode while a
// selector is being changed. It relays the selectors' events with the selector's number.
#include <QComboBox>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/VclBtns.h"
#include "controls/VclEdDom.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

// OdNormal is the only option with a validation mode and its two buttons. OdEdition applies
// changes at once, OdDefinition swaps the presets for periodic patterns and makes labels editable,
// and OdSansBouton gives the whole area to the selectors.
enum TypeOptionDomaine : uint8_t { OdNormal, OdEdition, OdDefinition, OdSansBouton };
// ObHaut puts the commands in a row above the selectors, ObDroite in a column on their right.
enum TypeOrientationBoutons : uint8_t { ObHaut, ObDroite };
// The values are the indexes 0..5 of Boutons, since BoutonDomaineClick casts one to the other; the
// order must not change.
enum TypeBoutonDomaine : uint8_t { BoutonT, BoutonR, BoutonP1, BoutonP2, BoutonP3, BoutonP4 };

// The six preset week sets, by button.
const TypeDomaineHebdomadaire& DomainePredefini(int bouton);

// Bits of the drawing state. The list's delegate passes odsSelected or 0.
enum : uint8_t { odsSelected = 1, odsFocus = 2 };
using TOwnerDrawState = uint8_t;
using TDrawItemEvent = std::function<void(vcl::TObject* control, int index, const vcl::TRect& rect, TOwnerDrawState state)>;

// The owner-drawn calendar list: a drop-down of fixed-height items.
class TListeCalendrier : public vcl::TControlT<QComboBox> {
public:
    explicit TListeCalendrier(QWidget* parent = nullptr);
    int ItemIndex() const { return currentIndex(); }
    // Not silenced: a change of index raises OnChange, unlike DefinirIndexSansEvenement.
    void SetItemIndex(int i) { setCurrentIndex(i); }
    int NombreItems() const { return count(); }
    std::string Item(int i) const { return vcl::QStringToAnsi(itemText(i)); }
    void DefinirItems(const std::vector<std::string>& items);
    void DefinirIndexSansEvenement(int i);
    // Height in pixels of a row in the drop-down. The panel rewrites it at each layout from the
    // height of the calendar area.
    int ItemHeight = 16;
    // When set, replaces the default drawing entirely, background included.
    TDrawItemEvent OnDrawItem;
    vcl::TNotifyEvent OnChange;
    // Draws item i on the list's canvas: the event, or the rectangle filled and the text 2 pixels in.
    void DessinerItem(int i, const vcl::TRect& r, TOwnerDrawState etat);
    void DessinerItemParDefaut(int i, const vcl::TRect& r, TOwnerDrawState etat);
    bool OwnerPaint() const override { return false; }

private:
    // True while the code itself changes the items or the index; OnChange is held back meanwhile.
    bool remplissage_ = false;
};

class TObjetDomaine : public TVyxCustomPanel {
public:
    explicit TObjetDomaine(QWidget* parent = nullptr);
    ~TObjetDomaine() override;

    // The i-th selector, 1-based; nullptr outside.
    TCustomDomaine* LireDomaine(int i) const;
    TCustomDomaine* DomaineEdite() const { return domaineEdite_; }
    // The pointer is the test, so the mode counts as on even if the list of windows is empty.
    bool EnEdition() const { return fenetresDesactivees_ != nullptr; }

    // ---- Properties -------------------------------------------------------------------------
    bool AfficherTotal() const { return afficherTotal_; }
    void SetAfficherTotal(bool v);
    bool AvecCopie() const { return avecCopie_; }
    void SetAvecCopie(bool v);
    bool AvecCouleursParametrables() const { return couleursParametrables_; }
    void SetAvecCouleursParametrables(bool v);
    bool CellHint() const { return cellHint_; }
    void SetCellHint(bool v);
    bool CopieEnabled() const { return BoutonCopie->Enabled(); }
    void SetCopieEnabled(bool v) { BoutonCopie->SetEnabled(v); }
    vcl::TColor CouleurFondMois() const { return couleurFondMois_; }
    void SetCouleurFondMois(vcl::TColor c);
    // Writing through this reference changes only the panel's copy; SetFontInfosMois is what
    // passes a font on to the first selector.
    vcl::TFont& FontInfosMois() { return fontInfosMois_; }
    void SetFontInfosMois(const vcl::TFont& f);
    const vcl::TFont& FontNombres() const;
    void SetFontNombres(const vcl::TFont& f);
    // The first preset button speaks for all, as SetFontLibelleBouton gives the same font to the
    // presets and their companions.
    const vcl::TFont& FontLibelleBouton() const { return Boutons[0]->Font(); }
    void SetFontLibelleBouton(const vcl::TFont& f);
    std::vector<std::string> HintBoutons() const { return hintBoutons_; }
    void SetHintBoutons(const std::vector<std::string>& h);
    bool InfoDomaineEnabled() const { return BoutonInfo->Enabled(); }
    void SetInfoDomaineEnabled(bool v) { BoutonInfo->SetEnabled(v); }
    bool BoutonCalendrier2Enabled() const { return BoutonCalendrier2->Enabled(); }
    void SetBoutonCalendrier2Enabled(bool v) { BoutonCalendrier2->SetEnabled(v); }
    bool ListeCalendrierEnabled() const { return ListeCalendrier->Enabled(); }
    void SetListeCalendrierEnabled(bool v) { ListeCalendrier->SetEnabled(v); }
    bool InfosMois() const { return infosMois_; }
    void SetInfosMois(bool v);
    bool SemainesCalendaires() const { return semainesCalendaires_; }
    void SetSemainesCalendaires(bool v);
    std::vector<std::string> LibelleDomaines() const { return libelleDomaines_; }
    void SetLibelleDomaines(const std::vector<std::string>& l);
    int NombreCalendriers() const { return ListeCalendrier->NombreItems(); }
    void SetNombreCalendriers(int n);
    int ItemIndexCalendriers() const { return itemIndexCalendriers_; }
    void SetItemIndexCalendriers(int i);
    int ItemIndexDomaines() const { return itemIndexDomaines_; }
    // Takes a 1-based number; zero or less clears the choice. The choice can be refused, so read
    // ItemIndexDomaines back if it matters.
    void SetItemIndexDomaines(int i);
    int NombreDomaines() const { return int(domaines_.size()); }
    // Rebuilds the selectors, so pointers obtained from LireDomaine or DomaineEdite are no longer
    // valid after a change of number.
    void SetNombreDomaines(int n);
    TypeOptionDomaine OptionDomaine() const { return option_; }
    void SetOptionDomaine(TypeOptionDomaine o);
    TypeOrientationBoutons OrientationBoutons() const { return orientation_; }
    void SetOrientationBoutons(TypeOrientationBoutons o);
    std::string PremierJour() const;
    void SetPremierJour(const std::string& texte);
    std::string DernierJour() const;
    void SetDernierJour(const std::string& texte);
    int NombreSemaines() const { return nombreSemaines_; }
    void SetNombreSemaines(int n);
    bool Sur1Chiffre() const { return sur1Chiffre_; }
    void SetSur1Chiffre(bool v);
    bool FeriesSurCroixSouples() const { return feriesSurCroixSouples_; }
    void SetFeriesSurCroixSouples(bool v);
    int LeftDomaines() const { return leftDomaines_; }
    void SetLeftDomaines(int v);
    int WidthCommandes() const { return widthCommandes_; }
    void SetWidthCommandes(int v);
    TBevelCut DomaineBevelInner() const { return bevelInner_; }
    void SetDomaineBevelInner(TBevelCut b);
    TBevelCut DomaineBevelOuter() const { return bevelOuter_; }
    void SetDomaineBevelOuter(TBevelCut b);
    bool EncadreNombreSemaines() const { return encadre_; }
    void SetEncadreNombreSemaines(bool v);

    // ---- Events -------------------------------------------------------------------------------
    std::function<void(vcl::TObject*, int numero)> SurPreModificationDomaine, SurPostModificationDomaine,
        SurSaisieValeurHorsInterval;
    // Raised after LibelleDomaines has been brought up to date with the selectors.
    vcl::TNotifyEvent SurModificationLibelle;
    TEvenementTexteDomaine SurAccederInfoFantome;
    TEvenementCelluleDomaine SurCelluleMouseMove;
    TEvenementCouleurDomaine SurCouleurCelluleInerte, SurCouleurCelluleActive;
    // Raised before the new weeks are written, so a handler still reads the old ones.
    std::function<void(vcl::TObject*, TypeBoutonDomaine)> SurClickBoutonDomaine;
    vcl::TNotifyEvent SurClickEditer;
    // Returning false refuses the click and leaves the validation mode on. An unset handler
    // accepts.
    std::function<bool(vcl::TObject*)> SurClickValider, SurClickAnnuler;
    vcl::TNotifyEvent SurPreValidationDomaine, SurPostValidationDomaine, SurPreAnnulationDomaine, SurPostAnnulationDomaine;
    vcl::TNotifyEvent SurClickCalendrier, SurDblClickCalendrier;
    std::function<void(vcl::TObject*, int numero)> SurChangeCalendrier;
    TDrawItemEvent SurDrawItemCalendrier;
    // Assigned straight to the buttons: Sender is the button.
    void SetSurClickInfoDomaine(vcl::TNotifyEvent e);
    void SetSurClickBoutonCalendrier2(vcl::TNotifyEvent e);

    // ---- Operations ---------------------------------------------------------------------------
    void CommencerEdition();
    // Ends the mode without raising events or restoring weeks; Valider and Annuler add those
    // around it.
    void TerminerEdition();
    void Valider();
    void Annuler();
    // A preset, "+" or "-" button by its tag (0..17).
    void BoutonDomaineClick(int tag);
    // Call after a change of chosen selector: without one, the presets and their companions are
    // disabled.
    void ActualiserBoutons();
    void CopierDomaine();
    void Disposer();
    // One blink of the validation texts.
    void Clignoter();
    // Black at rest, alternately green and yellow while the validation mode is on.
    vcl::TColor CouleurTexteValidation() const { return BoutonValider->Font().Color(); }

    // ---- Child controls -----------------------------------------------------------------------
    TVyxPanel* PanelDomaines = nullptr;
    TVyxPanel* PanelCommandes = nullptr;
    TVyxPanel* PanelCalendrier = nullptr;
    vcl::TLabel* LabelCalendrier = nullptr;
    TListeCalendrier* ListeCalendrier = nullptr;
    TVyxSpeedButton* BoutonCalendrier2 = nullptr;
    TVyxPanel* PanelBoutons = nullptr;
    // The three arrays share one index: Plus[k] and Moins[k] add and remove the weeks of preset
    // Boutons[k].
    TVyxSpeedButton* Boutons[6] = {};
    TVyxSpeedButton* Plus[6] = {};
    TVyxSpeedButton* Moins[6] = {};
    TVyxPanel* PanelValidation = nullptr;
    TVyxSpeedButton* BoutonAnnuler = nullptr;
    TVyxSpeedButton* BoutonValider = nullptr;
    // Narrow column between selectors and commands for the information and copy buttons; moved off
    // screen when not needed.
    TVyxPanel* PanelCote = nullptr;
    TVyxSpeedButton* BoutonInfo = nullptr;
    TVyxSpeedButton* BoutonCopie = nullptr;
    // Drives the blinking. While it is null the panel is still being built and Disposer does
    // nothing.
    vcl::TTimer* Minuterie = nullptr;

    void ApresRedimensionnement() override;

private:
    void CreerDomaines(int n);
    void DisposerCommandes();
    void DisposerBoutons(int w, int h);
    int Numero(vcl::TObject* selecteur) const;
    void RelaisPreModification(int numero);
    void RelaisPostModification(int numero);
    void AppliquerDomaine(const TypeDomaineHebdomadaire& resultat, TypeBoutonDomaine bouton, bool avecRelais);

    // Owns the selectors. Index i holds selector number i + 1.
    std::vector<std::unique_ptr<TCustomDomaine>> domaines_;
    // Not owned: null or a selector in domaines_. It has to be cleared before that list is
    // emptied.
    TCustomDomaine* domaineEdite_ = nullptr;
    // Windows disabled by the validation mode, kept so that the same ones are enabled again; null
    // outside the mode.
    std::unique_ptr<std::vector<QWidget*>> fenetresDesactivees_;
    // Weeks of the chosen selector as they were when the validation mode began, for Annuler.
    TypeDomaineHebdomadaire domaineSauve_{};
    std::vector<std::string> captions_, hintBoutons_, libelleDomaines_;
    // Copy of the information button's handler, kept to know whether the side column is wanted.
    vcl::TNotifyEvent surClickInfo_;
    vcl::TFont fontInfosMois_;
    bool avecCopie_ = false, afficherTotal_ = false, couleursParametrables_ = false, cellHint_ = false, infosMois_ = true,
         semainesCalendaires_ = false, sur1Chiffre_ = false, feriesSurCroixSouples_ = true, encadre_ = true;
    vcl::TColor couleurFondMois_ = vcl::clBtnFace;
    // The calendar index counts from 0 and the selector number from 1; -1 means none in both.
    int itemIndexCalendriers_ = -1, itemIndexDomaines_ = -1;
    TypeOptionDomaine option_ = OdNormal;
    TypeOrientationBoutons orientation_ = ObHaut;
    TDateTime premierJour_ = 0, dernierJour_ = 0;
    int nombreSemaines_ = 52;
    // A negative widthCommandes_ lets the layout take one fifth of the panel's width.
    int leftDomaines_ = -1, widthCommandes_ = -1;
    TBevelCut bevelInner_ = TBevelCut::bvNone, bevelOuter_ = TBevelCut::bvRaised;
    // Colour phase of the blinking, flipped at each tick.
    bool vert_ = false;
};

// Module: the pictures of the definition buttons.
void InitialiserObjetDomaine();

} // namespace tvl
