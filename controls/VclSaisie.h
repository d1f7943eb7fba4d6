#pragma once
// Modal in-place entry: a field is opened over a rectangle of any control and the caller turns the message
// loop until the end state FinSaisie is set. One entry at a time; the end state is shared with the other
// in-place editors. The Saisir routines go through replaceable routines (scripted answers in tests).
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>

#include <QTextEdit>

#include "controls/VCLEdit.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class IListeCellules;
// A bound of a mark entry, as a mark (sign bit = negative).
using TNoteBorne = uint16_t;

enum TypeToucheDeValidation : uint8_t {
    tvAucune, tvRetour, tvTabulationAvant, tvTabulationArriere, tvFlecheHaut, tvFlecheBas, tvDebut, tvFin,
    tvPageHaut, tvPageBas, tvFlecheGauche, tvFlecheDroite
};

enum : uint8_t { fsValidee = 1, fsAbandonnee = 2, fsException = 4, fsConfirmee = 8, fsSortie = 16 };
using TFinSaisie = uint8_t;
extern TFinSaisie FinSaisie;

using TTestToucheValidation = bool (*)(uint16_t touche, vcl::TShiftState etat, bool auDebut, bool aLaFin,
                                       TypeToucheDeValidation& resultat);
bool TesterToucheEntree(uint16_t, vcl::TShiftState, bool, bool, TypeToucheDeValidation&);
bool TesterToucheTabulation(uint16_t, vcl::TShiftState, bool, bool, TypeToucheDeValidation&);
bool TesterToucheEntreeOuTabulation(uint16_t, vcl::TShiftState, bool, bool, TypeToucheDeValidation&);
bool TesterToucheNavigation(uint16_t, vcl::TShiftState, bool, bool, TypeToucheDeValidation&);

// Data types of the fields.
enum class TTypeDonnee : uint8_t { tdChaine, tdEntierCourt, tdMot, tdEntier, tdReel, tdHeure };

// What the five field kinds share: the end-state rules.
class TChampsSaisieCommun {
public:
    virtual ~TChampsSaisieCommun() = default;
    bool Obligatoire = false;
    TTestToucheValidation TestTouche = TesterToucheEntree;
    TypeToucheDeValidation Touche = tvAucune;
    // Validates (or abandons) from outside.
    void TerminerSaisie(bool valider);

protected:
    virtual bool Vide() const = 0;
    virtual bool PositionsAuxBords(bool& auDebut, bool& aLaFin) const;
    // The shared handling of keys and of leaving; true when the key was used.
    bool ToucheValidation(uint16_t& key, vcl::TShiftState s);
    bool Retour();
    void Quitter(bool image);
};

class TChampsSaisieSimple : public vcl::TCustomEdit, public TChampsSaisieCommun {
public:
    TChampsSaisieSimple(QWidget* owner, bool avecBord);
    TTypeDonnee TypeDonnee = TTypeDonnee::tdChaine;
    std::string Valeur() const;  // leading and trailing blanks removed
    bool WantKey(uint16_t key, vcl::TShiftState s) override;
    bool DialogKey(uint16_t key, vcl::TShiftState s) override;
    void KeyDown(uint16_t& key, vcl::TShiftState s) override;
    void KeyPress(char& key) override;
    void DoExit() override;

protected:
    bool Vide() const override { return Valeur().empty(); }
    bool PositionsAuxBords(bool& auDebut, bool& aLaFin) const override;
};

class TChampsSaisieNumerique : public TChampsSaisieSimple {
public:
    TChampsSaisieNumerique(QWidget* owner, bool avecSpinner);
    ~TChampsSaisieNumerique() override;
    bool AccepterNegatif = false;
    QPointer<QWidget> Spinner;
    std::string Masque;
    void KeyPress(char& key) override;
};

class TChampsSaisieImage : public TChampsSaisieSimple {
public:
    explicit TChampsSaisieImage(QWidget* owner);
    void DefinirMasque(const std::string& masque);

protected:
    bool PositionsAuxBords(bool& auDebut, bool& aLaFin) const override;
    void DoExit() override;
};

class TChampsSaisieTexte : public vcl::TMemo, public TChampsSaisieCommun {
public:
    explicit TChampsSaisieTexte(QWidget* owner);
    bool ValiderEnSortant = false;
    bool EntreeValide = true;
    bool WantKey(uint16_t key, vcl::TShiftState s) override;
    bool DialogKey(uint16_t key, vcl::TShiftState s) override;
    void KeyDown(uint16_t& key, vcl::TShiftState s) override;
    void KeyPress(char& key) override;
    void DoExit() override;

protected:
    bool Vide() const override { return Text().empty(); }
    bool PositionsAuxBords(bool& auDebut, bool& aLaFin) const override;

private:
    bool majuscule_ = false;
};

class TChampsSaisieDate : public vcl::TDateTimePicker, public TChampsSaisieCommun {
public:
    explicit TChampsSaisieDate(QWidget* owner);
    double Valeur() const { return efface_ ? 0 : Date(); }
    bool WantKey(uint16_t key, vcl::TShiftState s) override;
    bool DialogKey(uint16_t key, vcl::TShiftState s) override;
    void KeyDown(uint16_t& key, vcl::TShiftState s) override;
    void KeyPress(char& key) override;
    void DoExit() override;

    // The typed text that was no date (empty when none): the entry ends unvalidated.
    const std::string& FrappeRejetee() const { return rejetee_; }

protected:
    bool Vide() const override { return false; }
    bool PositionsAuxBords(bool& auDebut, bool& aLaFin) const override;
    void FrappeRefusee(const std::string& frappe) override;

private:
    bool efface_ = false;
    std::string rejetee_;
};

// A date field of a form: a typed text that is no date is refused with a message.
class TSaisieDate : public vcl::TDateTimePicker {
public:
    using vcl::TDateTimePicker::TDateTimePicker;

protected:
    void FrappeRefusee(const std::string& frappe) override;
};

// The message telling that the typed text is no date.
std::string TexteDateRefusee(const std::string& frappe);

// The field of each kind in progress (null otherwise).
extern QPointer<TChampsSaisieSimple> ChampSaisieSimple;
extern QPointer<TChampsSaisieTexte> ChampSaisieTexte;
extern QPointer<TChampsSaisieNumerique> ChampSaisieNumerique;
extern QPointer<TChampsSaisieImage> ChampSaisieImage;
extern QPointer<TChampsSaisieDate> ChampSaisieDate;

bool SaisirDansRectangle(QWidget* parent, TTypeDonnee type, const vcl::TRect& r, int longueurMax, bool selectionTout,
                         bool obligatoire, bool avecBord, TTestToucheValidation test, TypeToucheDeValidation& touche,
                         std::string& texte);
bool SaisirTexteDansRectangle(QWidget* parent, const vcl::TRect& r, int longueurMax, bool obligatoire,
                              bool validerEnSortant, TTestToucheValidation test, TypeToucheDeValidation& touche,
                              std::string& texte, bool entreeValide);
bool SaisirNombreDansRectangle(QWidget* parent, TTypeDonnee type, const vcl::TRect& r, const std::string& masque,
                               bool avecSpinner, bool selectionTout, bool obligatoire, TTestToucheValidation test,
                               TypeToucheDeValidation& touche, std::string& texte, bool accepterNegatif);
bool SaisirImageDansRectangle(QWidget* parent, TTypeDonnee type, const vcl::TRect& r, const char* masque,
                              bool selectionTout, bool obligatoire, TTestToucheValidation test,
                              TypeToucheDeValidation& touche, std::string& texte);
bool SaisirDateDansRectangle(QWidget* parent, const vcl::TRect& r, bool obligatoire, double dateMin, double dateMax,
                             bool deroulant, TTestToucheValidation test, TypeToucheDeValidation& touche, double& date);

// Test seam, set by nothing in the program (tests put their answers here through a guard that puts
// the program's back): the routines behind the Saisir routines; empty until the first call installs
// the fields in place.
extern std::function<decltype(SaisirDansRectangle)> ProcSaisirDansRectangle;
extern std::function<decltype(SaisirTexteDansRectangle)> ProcSaisirTexteDansRectangle;
extern std::function<decltype(SaisirNombreDansRectangle)> ProcSaisirNombreDansRectangle;
extern std::function<decltype(SaisirImageDansRectangle)> ProcSaisirImageDansRectangle;
extern std::function<decltype(SaisirDateDansRectangle)> ProcSaisirDateDansRectangle;

bool TerminerChampSaisieActif(bool abandon);
bool TesterChampSaisieActif();
using TTestSaisieEnCours = bool (*)();
TTestSaisieEnCours DefinirTestSaisieEnCours(TTestSaisieEnCours test);

// The common run of every entry over a created field: placement, exception event, message loop.
// Returns the end state's verdict (validated and not abandoned); the field is freed afterwards.
namespace saisie {
void Placer(QWidget* champ, const vcl::TRect& r);
bool Boucle(QWidget* champ, TChampsSaisieCommun* commun, TTestToucheValidation test, TypeToucheDeValidation& touche,
            const std::function<void()>& apresBoucle = {});
} // namespace saisie


// ---- Marks, averages, coefficients and scales typed in place -------------------------------------
// A fixed-format numeric field that also takes the special marks by their first letter ("R" for
// not handed in) and reports a value outside its bounds once.
class TChampsSaisieNoteOuCoefficient : public TVyxEdit, public TChampsSaisieCommun {
public:
    explicit TChampsSaisieNoteOuCoefficient(QWidget* owner);
    bool ValiderEnSortant = true;
    bool NumeriqueSeul = false;
    bool WantKey(uint16_t key, vcl::TShiftState s) override;
    bool DialogKey(uint16_t key, vcl::TShiftState s) override;
    void KeyDown(uint16_t& key, vcl::TShiftState s) override;
    void KeyPress(char& key) override;
    void DoExit() override;
    // The leaving rules and the bounds check, once per entry (hiding the field runs them too).
    void Sortir();
    bool EstLibelle() const;

protected:
    bool Vide() const override { return Text().empty(); }
    bool PositionsAuxBords(bool& auDebut, bool& aLaFin) const override;

private:
    void VerifierBornes();
    std::string ZeroFormate() const;
    bool sortie_ = false;
    // What the keys typed since a key picked the shown label spell of it.
    std::string frappeLibelle_;
};

// A multi-line rich text with its mistakes underlined while it is typed.
class TChampsSaisieTexteRichEdit : public vcl::TControlT<QTextEdit>, public TChampsSaisieCommun {
public:
    explicit TChampsSaisieTexteRichEdit(QWidget* owner);
    bool ValiderEnSortant = false;
    bool EntreeValide = true;
    bool MajusculeEnfoncee = false;
    int MaxLength = 0;
    std::string Text() const;
    void SetText(const std::string& t);
    bool WantKey(uint16_t key, vcl::TShiftState s) override;
    bool DialogKey(uint16_t key, vcl::TShiftState s) override;
    void KeyDown(uint16_t& key, vcl::TShiftState s) override;
    void KeyPress(char& key) override;
    void DoExit() override;

protected:
    bool Vide() const override { return toPlainText().isEmpty(); }
    bool PositionsAuxBords(bool& auDebut, bool& aLaFin) const override;
};

extern QPointer<TChampsSaisieNoteOuCoefficient> ChampSaisieNote;
extern QPointer<TChampsSaisieTexteRichEdit> ChampSaisieTexteRiche;
// The preference for spelling checked while typing (the rich editors attach the checker then, when
// the user may use the spell checker).
extern bool CorrectionPendantLaFrappe;

// True when any in-place entry of the program is in progress (the installed test, then the list
// whose column edit routine is running).
bool TesterSaisieEnCours();
// Ends the entry in progress: validated and left (bits 8 and 0x10) or abandoned. False, with
// nothing changed, when none was in progress.
bool TerminerSaisieEnCours(bool abandon);

// A 16-bit mark (bounds as marks, sign bit = negative); the special labels accepted; 0xFFFE for an
// empty text. True when validated, neither abandoned nor in error.
bool SaisirNoteDansRectangle(QWidget* parent, const vcl::TRect& r, bool selectionTout, bool avecBord, TNoteBorne minimum,
                             TNoteBorne maximum, TTestToucheValidation test, TypeToucheDeValidation& touche,
                             uint16_t& note);
// An average or a coefficient (units and hundredths), numbers only.
bool SaisirMoyenneDansRectangle(QWidget* parent, const vcl::TRect& r, bool selectionTout, bool avecBord,
                                TNoteBorne minimum, TNoteBorne maximum, bool validerEnSortant,
                                TTestToucheValidation test, TypeToucheDeValidation& touche, uint16_t& valeur);
// A scale: no decimals; empty, not a number or above 100 gives 20.
bool SaisirBaremeDansRectangle(QWidget* parent, const vcl::TRect& r, bool selectionTout, bool avecBord,
                               TNoteBorne minimum, TNoteBorne maximum, bool validerEnSortant,
                               TTestToucheValidation test, TypeToucheDeValidation& touche, uint16_t& valeur);

bool SaisirTexteRicheDansCelluleListe(IListeCellules& liste, int colonne, int ligne, int longueurMax, bool obligatoire,
                                      bool validerEnSortant, bool hauteurCellule, TTestToucheValidation test,
                                      TypeToucheDeValidation& touche, std::string& texte, double correction = 0);
bool SaisirTexteRicheDansRectangleListe(IListeCellules& liste, const vcl::TRect& r, int ligneVisible, int longueurMax,
                                        bool obligatoire, bool validerEnSortant, bool hauteurRectangle,
                                        TTestToucheValidation test, TypeToucheDeValidation& touche,
                                        std::string& texte);
bool SaisirTexteRicheDansPanneau(QWidget* panneau, const vcl::TRect& r, int longueurMax, bool obligatoire,
                                 bool validerEnSortant, TTestToucheValidation test, TypeToucheDeValidation& touche,
                                 std::string& texte, bool entreeValide);

// The refusals of the service screens (plain OK boxes); sousService picks the service word.
void SignalerNoteFacultatifNonModifiable(bool sousService);
void SignalerNoteRattachementNonModifiable(bool sousService);
void SignalerNoteCoefficientNonModifiable(bool sousService);
void SignalerServiceSansEleve(bool sousService);
void SignalerCoefficientSousServicePeriodeCloturee(bool moyenneDesPeriodes);

void InitialiserSaisie();

} // namespace tvl
