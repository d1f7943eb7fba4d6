#pragma once
// The week selector: a row of week cells under a strip of months, with its label and the count of
// chosen weeks. It holds the chosen weeks (the domain) and changes them under the mouse.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/GraphPan.h"
#include "controls/VclPanel.h"
#include "foundation/DateHeure.h"
#include "foundation/Domaine.h"
#include "platform/vcl/Forms.h"

namespace tvl {

enum TypeModeEditionCustomDomaine : uint8_t { meDomaine, meDomaineCommeListe, meUneSeuleSemaine, mePeriode, meFrequence, meMois };
enum TOptionCustomDomaine : uint8_t { Ocd_Nombres = 1, Ocd_Rect3d = 2, Ocd_Textes = 4 };
using TypeOptionCustomDomaine = uint8_t;

using TEvenementCelluleDomaine = std::function<void(vcl::TObject* sender, int cellule)>;
using TEvenementTexteDomaine = std::function<std::string(vcl::TObject* sender, int cellule)>;
using TEvenementCouleurDomaine = std::function<vcl::TColor(vcl::TObject* sender, int cellule)>;
using TEvenementRequeteDomaine = std::function<bool(vcl::TObject* sender, int semaine)>;

class TCustomDomaine;

// The row of week cells.
class TCustomPanelDomaine : public TVyxPanel {
public:
    explicit TCustomPanelDomaine(TCustomDomaine* selecteur);
    ~TCustomPanelDomaine() override;
    void Paint() override;
    void MouseDown(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    void MouseMove(vcl::TShiftState s, int x, int y) override;
    void MouseUp(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    void DblClick() override;
    void Resize() override;

    int LargeurCellule() const;
    int CelluleSous(int x) const;
    vcl::TRect RectCellule(int n) const;
    void EtendreSelection(int c, vcl::TShiftState m);

    bool EnDeplacement() const { return glisse_; }
    int SemaineSurvolee() const { return survol_; }
    // The range the pointer is held in while dragging, in client x (cursor confinement).
    int LimiteGauche() const { return limiteG_; }
    int LimiteDroite() const { return limiteD_; }

private:
    friend class TCustomDomaine;
    void Survoler(int x, int y);
    void RepeindreSemaines(int de, int a);
    TCustomDomaine* sel_;
    TypeDomaineHebdomadaire sauve_{};
    int ancre_ = 0, courante_ = 0, survol_ = -1;
    bool glisse_ = false, avecShift_ = false;
    int limiteG_ = 0, limiteD_ = 0;
    int derniereX_ = 0;
    // The padlock of locked weeks, black made transparent; null when the picture is missing.
    QImage cadenas_;
};

// The strip of months; in month mode it takes the presses.
class TMoisDomaine : public TVyxPanel {
public:
    explicit TMoisDomaine(TCustomDomaine* selecteur);
    void Paint() override;
    void MouseDown(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    void MouseMove(vcl::TShiftState s, int x, int y) override;
    void MouseUp(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;
    void Resize() override;
    // Month rank (1 at PremierJour's month) under a client x.
    int MoisSous(int x) const;
    void EtendreSelection(int mois);

private:
    struct Echelle {
        TDateTime premier, dernier;
        int s, x0;
    };
    Echelle Calculer() const;
    TCustomDomaine* sel_;
    TypeDomaineHebdomadaire sauve_{};
    TypeDomaineMois moisSauves_ = 0;
    int ancre_ = 0, courant_ = 0;
    bool glisse_ = false;
    int limiteG_ = 0, limiteD_ = 0;
};

// A period start marker: a black triangle over the week that starts the period.
class TPeriodeDomaine : public TGraphicPanel {
public:
    TPeriodeDomaine(QWidget* parent, int semaine, int index);
    void Paint() override;
    int Semaine, Index;
};

class TCustomDomaine : public TVyxCustomPanel {
public:
    explicit TCustomDomaine(QWidget* parent = nullptr);
    ~TCustomDomaine() override;

    // State
    TypeDomaineHebdomadaire SemainesActives{}, Domaine{}, SemainesHachurees{}, SemainesFond{}, SemainesNumerotees{},
        SemainesCroix{}, SemainesCroixSouples{}, SemainesFeriees{}, SemainesVerrouillees{}, SemainesSignalees{},
        SemainesLettreS{}, DebutsPeriodes{};
    TypeDomaineMois MoisSelectionnes = 0;
    bool Selectionne = false;
    // Frame of the count box (set by the domain object panel).
    bool EncadreNombre = true;

    int DefinirDomaine(const TypeDomaineHebdomadaire& d);
    int DefinirDomaineActif(const TypeDomaineHebdomadaire& d);
    void LireDomaineActif(TypeDomaineHebdomadaire& d) const;
    void DefinirSemainesActives(const TypeDomaineHebdomadaire& d);
    void DefinirSemainesHachurees(const TypeDomaineHebdomadaire& d);
    void DefinirDebutsPeriodes(const TypeDomaineHebdomadaire& d);
    void DefinirSelectionne(bool s);
    void AutoriserValeur(bool a);
    int HauteurMois() const;
    void RecalculerMois();

    // Properties
    bool AfficherTotal = false, CellHint = false, LibelleEditable = false, SemainesCalendaires = false,
         Sur1Chiffre = false, WithDrag = true, GriserSiInerte = true, FeriesSurCroixSouples = true,
         AvecCouleursParametrables = false, AvecSuppressionPeriodeSurDblClick = false;
    TypeOptionCustomDomaine Options = Ocd_Rect3d;
    std::string TexteDomaine;
    vcl::TColor CouleurFondMois = vcl::clBtnFace, CouleurMoisSelection = vcl::clBtnFace, CouleurFond = vcl::clBtnFace,
                CouleurInerte = vcl::clBtnFace;
    vcl::TColor CouleurSelection() const { return couleurSelection_; }
    void SetCouleurSelection(vcl::TColor c);
    vcl::TColor CouleurNonSelection() const { return couleurNonSelection_; }
    void SetCouleurNonSelection(vcl::TColor c);
    void SetColor(vcl::TColor c) override;

    const std::string& Libelle() const { return libelle_; }
    void SetLibelle(const std::string& l);
    vcl::TFont FontLibelle, FontValeur, FontInfosMois, FontInfosPeriodes, FontNombres;
    int NombreSemaines() const { return nombreSemaines_; }
    void SetNombreSemaines(int n);
    bool InfosMois() const { return infosMois_; }
    void SetInfosMois(bool b);
    bool InfosSemaines() const { return infosSemaines_; }
    void SetInfosSemaines(bool b);
    bool InfosPeriodes() const { return infosPeriodes_; }
    void SetInfosPeriodes(bool b);
    bool SeparateursMois() const { return separateursMois_; }
    void SetSeparateursMois(bool b);
    TypeModeEditionCustomDomaine ModeEdition() const { return mode_; }
    void SetModeEdition(TypeModeEditionCustomDomaine m);
    bool EditionDomaine() const { return editionDomaine_; }
    void SetEditionDomaine(bool b);
    bool EditionValeur() const { return editionValeur_; }
    void SetEditionValeur(bool b);
    int Valeur() const { return valeur_; }
    void SetValeur(int v);
    int ValeurMinimale() const { return valeurMin_; }
    void SetValeurMinimale(int v);
    int ValeurMaximale() const { return valeurMax_; }
    void SetValeurMaximale(int v);
    int LeftDomaine() const { return leftDomaine_; }
    void SetLeftDomaine(int v);
    std::string PremierJour() const;
    void SetPremierJour(const std::string& texte);
    std::string DernierJour() const;
    void SetDernierJour(const std::string& texte);
    TDateTime DatePremierJour() const { return premierJour_; }
    TDateTime DateDernierJour() const { return dernierJour_; }
    void FontsChanged() { Disposer(); }

    // Events
    vcl::TNotifyEvent SurPreModificationDomaine, SurPostModificationDomaine, SurModificationLibelle,
        SurSaisieValeurHorsInterval;
    TEvenementTexteDomaine SurAccederInfoFantome, SurAccederValeurCellule, SurAccederNomPeriode,
        SurAccederAbreviationPeriode;
    TEvenementCelluleDomaine SurCelluleMouseMove, SurDblClickCellule, SurCreationPeriode, SurSelectionPeriode;
    TEvenementCouleurDomaine SurCouleurCelluleActive, SurCouleurCelluleInerte, SurAccederCouleurPeriode;
    std::function<void(vcl::TObject*, int avant, int apres)> SurModificationPeriode;
    std::function<void(vcl::TObject*, int semaine, bool agrandirPrecedent)> SurSuppressionPeriode;
    TEvenementRequeteDomaine SurRequeteCreationPeriode, SurRequeteModificationPeriode, SurRequeteSuppressionPeriode;

    // Child panels
    TGraphicPanel* PanelLibelle() const { return libelle_p_; }
    TCustomPanelDomaine* PanelSemaines() const { return semaines_; }
    TMoisDomaine* PanelMois() const { return mois_; }
    TGraphicPanel* PanelValeur() const { return valeur_p_; }
    TVyxPanel* PanelPeriodes() const { return periodes_; }
    TGraphicPanel* PanelNumeros() const { return numeros_; }
    const std::vector<TPeriodeDomaine*>& Marqueurs() const { return marqueurs_; }
    vcl::TRect RectBoiteNombre() const;

    void Disposer();
    void ToutRepeindre();
    void SetBounds(int l, int t, int w, int h) override;
    void EnabledChanged() override;
    // Index (1 = week 1) of the marker of the period holding a week.
    int IndexPeriode(int semaine) const;
    // A double click on the period strip at client x: a new period, or the removal of a marker's.
    void DoubleClicPeriodes(int x);
    // Dragging a period marker, in period-strip x: the press picks the marker under x (index 2 or more),
    // the moves carry it within its neighbours, the release moves, removes or selects its period.
    void PresserPeriodes(vcl::TMouseButton b, vcl::TShiftState s, int x);
    void GlisserPeriodes(int x);
    void LacherPeriodes(int x);
    TPeriodeDomaine* MarqueurGlisse() const { return glisse_; }

private:
    friend class TCustomPanelDomaine;
    friend class TMoisDomaine;
    void PeindreLibelle();
    void PeindreValeur();
    void PeindreNumeros();
    void CliquerValeur();
    void CliquerLibelle(int x, int y);
    void DisposerPeriodes(int largeurCellule);
    TGraphicPanel* libelle_p_;
    TCustomPanelDomaine* semaines_;
    TMoisDomaine* mois_;
    TGraphicPanel* valeur_p_;
    TVyxPanel* periodes_;
    TGraphicPanel* numeros_;
    std::vector<TPeriodeDomaine*> marqueurs_;
    std::vector<TGraphicPanel*> noms_;
    std::string libelle_;
    vcl::TColor couleurSelection_ = vcl::clBtnFace, couleurNonSelection_ = vcl::clBtnFace;
    bool selectionExplicite_ = false, nonSelectionExplicite_ = false;
    int nombreSemaines_ = 52;
    bool infosMois_ = false, infosSemaines_ = true, infosPeriodes_ = true, separateursMois_ = false;
    TypeModeEditionCustomDomaine mode_ = meDomaine;
    bool editionDomaine_ = true, editionValeur_ = false, valeurAutorisee_ = true;
    int valeur_ = 0, valeurMin_ = 1, valeurMax_ = 52, leftDomaine_ = -1;
    TDateTime premierJour_ = 0, dernierJour_ = 0;
    bool enDisposition_ = false;
    // The marker being dragged, the offset of the press from its middle and the range the pointer is held in.
    TPeriodeDomaine* glisse_ = nullptr;
    int decalage_ = 0, limiteG_ = 0, limiteD_ = 0;
};

// The hover ghost waiting for its 400 ms before it shows; hidden and freed with the pending record.
void CacherFantomeDomaine();
bool FantomeDomaineEnAttente();

} // namespace tvl
