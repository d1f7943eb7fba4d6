/*
 * Assigns either an A2 level (mode 0) or a second exam outcome, the avis (mode 1), to a group of
 * pupils from one threshold. A temporary working table is filled first, one row per pupil added,
 * from recap lines already computed or by walking the pupils of given classes. The dialog then
 * recounts that table at each move of its slider, writing nothing. On confirmation the same
 * counting routine runs again in apply mode, sends the pupils to the assignment functions and
 * stores the threshold. The order is therefore create, fill, show, free, and the table is shared
 * through one file-level pointer.
 */
#include "marks/examens/EcnAffectationAutoMaitriseBrevet.h"

#include <QSlider>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "basefile/ReglagesEntete.h"
#include "controls/ResultatsPourEcrans.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "foundation/Times.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/UniteTable.h"

namespace tvl {

TNote SeuilNiveauA2() { return LireParametresExamenBase().SeuilNiveauA2; }
TNoteCumul SeuilAvisBrevet() { return LireParametresExamenBase().SeuilAvisBrevet; }

// The threshold is stored in its 16-bit coded form, so callers pass a value built by NoteComposer
// or NoteCumulComposer, not a slider position.
void FixerSeuilNiveauA2(TNote seuil) { ModifierParametreExamenBase(&ParametresExamenBase::SeuilNiveauA2, uint16_t(seuil)); }
void FixerSeuilAvisBrevet(TNoteCumul seuil) { ModifierParametreExamenBase(&ParametresExamenBase::SeuilAvisBrevet, uint16_t(seuil)); }

namespace {

// Null whenever no working table exists; the fill and count functions test it before they touch
// the current row.
TTableStockage* TableEcnAffectationAutoMaitriseBrevet = nullptr;
LigneAffectationBrevet& R_EcnAffectationAutoMaitriseBrevet() { return EnregistrementCourant<LigneAffectationBrevet>(TableEcnAffectationAutoMaitriseBrevet); }
// The pupil table, not the working one. It can be null, hence the tests before each series of
// accesses.
TTableStockage* TE_EcnAffectationAutoMaitriseBrevet() { return UniteEleves().Table(); }

// A points accumulator holding one of the codes as a whole: the pupil has no exam.
bool PointsEstCode(TNoteCumul points) { return NoteCumulEstCode(points); }

// Shared by both modes: lire picks the field to compare, estCode recognises values that are not
// numbers, and affecter receives a set of pupils with the outcome to give them. With appliquer
// false it only counts. Without a working table it returns the counts as constructed.
template <class Valeur, class Lire, class EstCode>
ComptesAffectationBrevet CompterEcnAffectationAutoMaitriseBrevet(Valeur seuil, bool appliquer, Lire lire, EstCode estCode,
                                 void (*affecter)(LongSet&, uint8_t)) {
    ComptesAffectationBrevet comptes;
    if (!TableEcnAffectationAutoMaitriseBrevet) return comptes;
    LongSet dessus{}, dessous{};
    LongSetInitialiser(dessus);
    LongSetInitialiser(dessous);
    ParcourirNumeros(TableEcnAffectationAutoMaitriseBrevet, [&] {
        // Counted before the code test, so a pupil without a usable value is in the total but is
        // neither above nor below.
        ++comptes.Lignes;
        const Valeur v = lire(R_EcnAffectationAutoMaitriseBrevet());
        // Must precede the comparison: a code is a large raw number, such as 0xFFFE, and would
        // pass for a value above the threshold. Pupils skipped here enter neither set, so no
        // outcome is sent for them.
        if (estCode(v)) return false;
        // The threshold itself counts as reached: with 12,5 chosen, an average of exactly 12,5 is
        // above.
        const bool atteint = v >= seuil;
        comptes.AuDessus += atteint;
        if (appliquer && TE_EcnAffectationAutoMaitriseBrevet()) {
            // The row holds the pupil's position in the pupil table, not the record number, so it
            // is converted back here. The last argument, 2, has to match the one used in
            // AjouterPointsEleve when the row was made. A result of 0 leaves the pupil out of both
            // sets.
            const uint32_t eleve = StockageRecordALaPosition(TE_EcnAffectationAutoMaitriseBrevet(), R_EcnAffectationAutoMaitriseBrevet().Eleve, 2);
            if (eleve) LongSetAjouter(eleve, atteint ? dessus : dessous);
        }
        return false;
    });
    // Writing waits until the walk has ended, and goes through the pupil table with its position
    // held by the guard. Pupils below the threshold are written too, with 2, so applying replaces
    // their outcome rather than leaving it alone.
    if (appliquer && TE_EcnAffectationAutoMaitriseBrevet()) {
        TPositionSauvee pe(TE_EcnAffectationAutoMaitriseBrevet());
        affecter(dessus, 1);
        affecter(dessous, 2);
    }
    LongSetLiberer(dessus);
    LongSetLiberer(dessous);
    return comptes;
}

// The value the row needs: the points (mode 1), also the language average when no recap gave it.
struct RemplissageAffectationBrevet {
    // The defaults mean points only; they serve both the empty braces of the recap fill and a null
    // donnees pointer.
    bool Points = true;
    bool Moyenne = false;
};

// The year average in the reference subject of the current pupil's A2 subject, in the current class.
TNote MoyenneLangueEleveCourant() {
    // Each link can be missing: no A2 subject, a subject record that cannot be read, no reference
    // subject, or no class table. All give kNoteSansValeur instead of an average. The current
    // class must already be set, which AjouterElevesDesClasses does before walking its pupils.
    const uint32_t matiere = LireMatiereA2EleveCourant();
    const std::optional<Matiere> m = matiere ? LireEnregistrement<Matiere>(matiere) : std::nullopt;
    if (!m || m->MetaMatiere == 0 || !UniteClasses().Table()) return kNoteSansValeur;
    return MoyenneAnneeEleveMetaMatiere(m->MetaMatiere, NumeroCourant(UniteClasses()));
}

// Callback run on the current pupil during the class walk; it returns false whether the pupil was
// added or skipped. Only the value asked for is computed, the other being stored as a code.
bool AjouterPointsEleve(void* donnees) {
    if (!EleveCourantEstDansClasseCourante()) return false;
    const RemplissageAffectationBrevet quoi = donnees ? *static_cast<const RemplissageAffectationBrevet*>(donnees) : RemplissageAffectationBrevet{};
    // The starting 0xFFFE stays in the row when points were not requested or the pupil has no
    // exam, and PointsEstCode is then applied to it at counting time.
    TNoteCumul points = 0xFFFE, maximum = 0;
    if (quoi.Points && EleveCourant().ExamenScolaire != 0) CalculerPointsExamenEleve(points, maximum);
    const TNote moyenne = quoi.Moyenne ? MoyenneLangueEleveCourant() : kNoteSansValeur;
    AffectationBrevetAjouter(StockagePositionDuRecord(TE_EcnAffectationAutoMaitriseBrevet(), StockageNumeroRecordCourant(TE_EcnAffectationAutoMaitriseBrevet()), 2), moyenne, points);
    return false;
}

// Every pupil of the school year of those classes, under the wait window.
void AjouterElevesDesClasses(const std::vector<uint32_t>& classes, RemplissageAffectationBrevet quoi) {
    ControlesDonnees.PatienterPendantProcedure(TraduireCle("EcnAffectationAutoMaitriseBrevetTraitement"), [&] {
        TTableStockage* tc = UniteClasses().Table();
        if (!tc || !TE_EcnAffectationAutoMaitriseBrevet()) return;
        TPositionSauvee pc(tc), pe(TE_EcnAffectationAutoMaitriseBrevet());
        // The period starts at the first date of the relations' year and ends 364 days later,
        // which is the 365th day when the first is counted.
        const double debut = PremiereDateAnneeRelations();
        for (uint32_t classe : classes)
            if (StockageAllerAuRecord(tc, classe)) ClasseParcourirEleves(AjouterPointsEleve, &quoi, false, debut, debut + 364);
    });
}

// The dialog on the working table already filled; True when applied.
bool MontrerAffectationAutoMaitriseBrevet(uint8_t mode);

// "12" or "12,5": the user's decimal separator, no decimals for a whole number.
std::string NombreEcnAffectationAutoMaitriseBrevet(double valeur) {
    std::string texte = ReelEnTexte(valeur);
    // A decimal separator left unset falls back to the comma.
    for (char& c : texte)
        if (c == '.') c = SeparateurDecimal ? SeparateurDecimal : ',';
    return texte;
}

vcl::TLabel* EtiquetteEcnAffectationAutoMaitriseBrevet(QWidget* parent, const char* nom, const std::string& texte) {
    auto* l = new vcl::TLabel(parent);
    l->setObjectName(nom);
    l->SetCaption(texte);
    return l;
}

} // namespace

// Any earlier table is freed first, so each opening starts with no rows. The key part is declared
// from the address of Eleve in the current row, which exists only once the table has been created.
void AffectationBrevetDefinirTable() {
    AffectationBrevetLibererTable();
    StockageCreerTable(TableEcnAffectationAutoMaitriseBrevet, 0, sizeof(LigneAffectationBrevet), 1);
    StockageDefinirIndex(TableEcnAffectationAutoMaitriseBrevet, 1, 1, true);
    StockageDefinirPartieCle(TableEcnAffectationAutoMaitriseBrevet, 1, 1, &R_EcnAffectationAutoMaitriseBrevet().Eleve, 4, ComparerCardinal);
}

// Resetting the pointer makes repeated calls harmless, as happens when the table is defined, when
// the dialog closes and at finalisation.
void AffectationBrevetLibererTable() {
    if (TableEcnAffectationAutoMaitriseBrevet) StockageLibererTable(TableEcnAffectationAutoMaitriseBrevet);
    TableEcnAffectationAutoMaitriseBrevet = nullptr;
}

TTableStockage* AffectationBrevetTable() { return TableEcnAffectationAutoMaitriseBrevet; }

// eleve is a position in the pupil table, as produced by StockagePositionDuRecord. The row is
// zeroed first so that nothing from the previous row remains in bytes not set below.
bool AffectationBrevetAjouter(uint32_t eleve, TNote moyenne, TNoteCumul points) {
    if (!TableEcnAffectationAutoMaitriseBrevet) return false;
    std::memset(&R_EcnAffectationAutoMaitriseBrevet(), 0, sizeof(LigneAffectationBrevet));
    R_EcnAffectationAutoMaitriseBrevet().Eleve = eleve;
    R_EcnAffectationAutoMaitriseBrevet().Moyenne = moyenne;
    R_EcnAffectationAutoMaitriseBrevet().Points = points;
    return StockageAjouterRecord(TableEcnAffectationAutoMaitriseBrevet);
}

// Points are recalculated from the recap's classes only in mode 1 and when the recap marker
// differs from -1. Otherwise the recap's own lines are copied, with both values.
void RemplirAffectationAutoMaitriseBrevet(uint8_t mode) {
    if (!TableEcnAffectationAutoMaitriseBrevet) return;
    if (mode == 1 && ResultatsEcrans.MarqueurCalculRecapBrevet() != -1) {
        AjouterElevesDesClasses(ResultatsEcrans.ClassesRecapBrevet(), {});
        return;
    }
    for (const LigneRecapBrevet& l : ResultatsEcrans.LignesRecapBrevet()) AffectationBrevetAjouter(l.Eleve, l.MoyenneLangue, l.Points);
}

// Used without a recap: mode 1 computes points only, mode 0 the language average only.
void RemplirAffectationBrevetDepuisClasses(uint8_t mode, const std::vector<uint32_t>& classes) {
    if (!TableEcnAffectationAutoMaitriseBrevet) return;
    AjouterElevesDesClasses(classes, RemplissageAffectationBrevet{mode == 1, mode == 0});
}

// Previews with appliquer false; with true it also remembers the threshold, which becomes the
// slider's starting point at the next opening.
ComptesAffectationBrevet CompterAffecterNiveauA2(TNote seuil, bool appliquer) {
    const auto comptes = CompterEcnAffectationAutoMaitriseBrevet<TNote>(
        seuil, appliquer, [](const LigneAffectationBrevet& r) { return r.Moyenne; },
        [](TNote m) { return !NoteEstNumerique(m); }, AffecterEvaluationA2Eleves);
    if (appliquer) FixerSeuilNiveauA2(seuil);
    return comptes;
}

// Same contract as CompterAffecterNiveauA2, on the points and with their own stored threshold.
ComptesAffectationBrevet CompterAffecterAvisBrevet(TNoteCumul seuil, bool appliquer) {
    const auto comptes = CompterEcnAffectationAutoMaitriseBrevet<TNoteCumul>(
        seuil, appliquer, [](const LigneAffectationBrevet& r) { return r.Points; }, PointsEstCode, AffecterAvisBrevetEleves);
    if (appliquer) FixerSeuilAvisBrevet(seuil);
    return comptes;
}

// ---------------------------------------------------------------- the dialog

TFicheAffectationAutoMaitriseBrevet::TFicheAffectationAutoMaitriseBrevet(uint8_t mode, QWidget* owner)
    : vcl::TForm(owner), mode_(mode) {
    setObjectName("FicheAffectationAutoMaitriseBrevet");
    Position = vcl::TPosition::poScreenCenter;
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    SetCaption("Affectation automatique du niveau A2");
    const int largeur = mode_ == 0 ? 412 : 512;
    SetBounds(0, 0, largeur, 164);
    VyxPanel1 = vcl::Child<vcl::TControl>(this, "VyxPanel1").Bounds(0, 0, largeur, 36);
    BtnValider = vcl::Child<vcl::TButton>(VyxPanel1, "BtnValider").Caption("Appliquer").Bounds(largeur - 200, 6, 92, 24);
    Button1 = vcl::Child<vcl::TButton>(VyxPanel1, "Button1").Caption("Annuler").Bounds(largeur - 100, 6, 92, 24);
    // MontrerAffectationAutoMaitriseBrevet applies only on result 1; any other way of closing
    // changes nothing.
    BtnValider->OnClick = [this](vcl::TObject*) { SetModalResult(1); };
    Button1->OnClick = [this](vcl::TObject*) { SetModalResult(2); };

    VyxPanel2 = vcl::Child<vcl::TControl>(this, "VyxPanel2").Bounds(0, 36, largeur, 128);
    LabelTitre = EtiquetteEcnAffectationAutoMaitriseBrevet(VyxPanel2, "LabelTitre",
                           "Choisissez la moyenne de langue au dessus de laquelle le niveau A2 sera automatiquement affect\xE9 "
                           "aux \xE9l\xE8ves de troisi\xE8me");
    LabelTitre->SetAutoSize(false);
    LabelTitre->SetWordWrap(true);
    LabelTitre->SetBounds(4, 2, largeur - 8, 30);
    PanelMarqueHaut = vcl::Child<vcl::TControl>(VyxPanel2, "PanelMarqueHaut").Bounds(0, 34, largeur, 18);
    MarqueChoisie = EtiquetteEcnAffectationAutoMaitriseBrevet(PanelMarqueHaut, "MarqueChoisie", "");
    SeuilMaitrise = new QSlider(Qt::Horizontal, VyxPanel2);
    SeuilMaitrise->setObjectName("SeuilMaitrise");
    // The slider is 400 pixels wide in mode 0 and 500 in mode 1. FormCreate derives the spacing of
    // the marks from this width, so it must be set before that call.
    SeuilMaitrise->setGeometry(4, 52, mode_ == 0 ? largeur - 12 : 500, 26);
    PanelMarqueBas = vcl::Child<vcl::TControl>(VyxPanel2, "PanelMarqueBas").Bounds(0, 78, largeur, 46);
    Marque0 = EtiquetteEcnAffectationAutoMaitriseBrevet(PanelMarqueBas, "Marque0", "0");
    Marque5 = EtiquetteEcnAffectationAutoMaitriseBrevet(PanelMarqueBas, "Marque5", "5");
    Marque10 = EtiquetteEcnAffectationAutoMaitriseBrevet(PanelMarqueBas, "Marque10", "10");
    Marque15 = EtiquetteEcnAffectationAutoMaitriseBrevet(PanelMarqueBas, "Marque15", "15");
    Marque20 = EtiquetteEcnAffectationAutoMaitriseBrevet(PanelMarqueBas, "Marque20", "20");
    LabelTitreMoyenne = EtiquetteEcnAffectationAutoMaitriseBrevet(PanelMarqueBas, "LabelTitreMoyenne", "");
    LabelTitreMoyenne->SetTop(22);
    LabelTitreMoyenne->SetLeft(4);
    // Runs once all the widgets exist, and before the signal is connected, so setting the initial
    // value does not trigger the handler; FormCreate calls it once itself.
    FormCreate();
    QObject::connect(SeuilMaitrise, &QSlider::valueChanged, this, [this](int) { SeuilMaitriseChange(); });
}

// Sets the range, the starting value and the marks for the mode. pixelsParPas_ is the distance for
// one tick: half a point in mode 0, five points in mode 1.
void TFicheAffectationAutoMaitriseBrevet::FormCreate() {
    SeuilMaitrise->setToolTip(QString());
    SeuilMaitrise->setTickPosition(QSlider::TicksBelow);
    vcl::TLabel* marques[] = {Marque5, Marque10, Marque15, Marque20};
    for (vcl::TLabel* m : {Marque0, Marque5, Marque10, Marque15, Marque20}) m->SetTop(0);
    Marque0->SetLeft(8);
    if (mode_ == 0) {
        // Positions are half points, so 0 to 40 covers 0 to 20.
        SeuilMaitrise->setRange(0, 40);
        SeuilMaitrise->setTickInterval(1);
        SeuilMaitrise->setSingleStep(1);
        // With a width of 400 this gives 378 / 40 = 9.45 pixels per half point, so the mark 10,
        // twenty steps along, lands at 20 * 9.45 + 8 = 197.
        pixelsParPas_ = (SeuilMaitrise->width() - 22) / 40.0;
        // Rounded down to the half point: a stored 12.3 gives 24.6, hence position 24, shown as
        // 12.
        SeuilMaitrise->setValue(int(std::floor(2 * NoteEnReel(SeuilNiveauA2()))));
        SetCaption(TraduireCle("EcnAffectationAutoMaitriseBrevetTitreFicheA2"));
        LabelTitre->SetCaption(TraduireCle("EcnAffectationAutoMaitriseBrevetTitreA2"));
        for (int i = 0; i < 4; ++i) marques[i]->SetLeft(int(std::lround((i + 1) * 10 * pixelsParPas_ + 8)));
        MarqueChoisie->SetCaption(NombreEcnAffectationAutoMaitriseBrevet(SeuilMaitrise->value() / 2.0));
    } else {
        SeuilMaitrise->setRange(0, 220);
        SeuilMaitrise->setTickInterval(5);
        SeuilMaitrise->setSingleStep(5);
        // With a width of 500 this gives about 10.91 pixels per five points. The mark 110 is 22
        // ticks along, so 240 + 8 - 4 = 244.
        pixelsParPas_ = (SeuilMaitrise->width() - 20) / 220.0 * 5;
        SeuilMaitrise->setValue(int(std::floor(NoteCumulEnReel(SeuilAvisBrevet()))));
        SetCaption(TraduireCle("EcnAffectationAutoMaitriseBrevetTitreFicheAvis"));
        LabelTitre->SetCaption(TraduireCle("EcnAffectationAutoMaitriseBrevetTitreAvis"));
        const char* textes[] = {"55", "110", "165", "220"};
        for (int i = 0; i < 4; ++i) {
            marques[i]->SetCaption(textes[i]);
            marques[i]->SetLeft(int(std::lround(((i + 1) * 55 / 5) * pixelsParPas_ + 8)) - 4);
        }
        MarqueChoisie->SetCaption("110");
    }
    SeuilMaitriseChange();
}

// Recounts the whole working table at each change of value, without applying, then shows the
// threshold and the number of pupils reaching it. The table must be filled before the dialog is
// built, since FormCreate already calls this.
void TFicheAffectationAutoMaitriseBrevet::SeuilMaitriseChange() {
    SeuilMaitrise->setToolTip(QString());
    const int position = SeuilMaitrise->value();
    const int frequence = mode_ == 0 ? 1 : 5;
    // Integer division keeps the caption on a tick: in mode 1, positions 110 to 114 all give tick
    // 22, although the text shows the exact value.
    MarqueChoisie->SetLeft(int(std::lround((position / frequence) * pixelsParPas_ + 8)) - 4);
    std::string nombre, fin;
    ComptesAffectationBrevet comptes;
    if (mode_ == 0) {
        nombre = NombreEcnAffectationAutoMaitriseBrevet(position / 2.0);
        TNote seuil = 0;
        // Splits the half points into whole part and hundredths: position 25 becomes 12 and 50,
        // that is 12.50.
        NoteComposer(uint32_t(position / 2), uint32_t(position % 2 ? 50 : 0), seuil);
        comptes = CompterAffecterNiveauA2(seuil, false);
        fin = "EcnAffectationAutoMaitriseBrevetSontAffectes";
    } else {
        nombre = NombreEcnAffectationAutoMaitriseBrevet(position);
        TNoteCumul seuil = 0;
        NoteCumulComposer(uint32_t(position), 0, seuil);
        comptes = CompterAffecterAvisBrevet(seuil, false);
        fin = "EcnAffectationAutoAvisBrevetSontAffectes";
    }
    MarqueChoisie->SetCaption(nombre);
    // The fraction reads pupils at or above the threshold over all rows, including those without a
    // usable value.
    LabelTitreMoyenne->SetCaption(TraduireCle("EcnAffectationAutoMaitriseBrevetLabelTitreMoyenne") + " " + nombre + ", " +
                                  std::to_string(comptes.AuDessus) + "/" + std::to_string(comptes.Lignes) + " " +
                                  TraduireCle(fin));
    LabelTitreMoyenne->AdjustBounds();
}

bool OuvrirAffectationAutoMaitriseBrevet(uint8_t mode) {
    AffectationBrevetDefinirTable();
    RemplirAffectationAutoMaitriseBrevet(mode);
    return MontrerAffectationAutoMaitriseBrevet(mode);
}

bool OuvrirAffectationAutoMaitriseBrevet(uint8_t mode, const std::vector<uint32_t>& classes) {
    AffectationBrevetDefinirTable();
    RemplirAffectationBrevetDepuisClasses(mode, classes);
    return MontrerAffectationAutoMaitriseBrevet(mode);
}

namespace {
// Expects the working table to be filled, and frees it on both confirmation and cancellation, so
// each opening has to fill it again.
bool MontrerAffectationAutoMaitriseBrevet(uint8_t mode) {
    bool applique = false;
    {
        // The inner block destroys the dialog before the table is freed, as its slider handler
        // reads that table.
        TFicheAffectationAutoMaitriseBrevet fiche(mode);
        if (fiche.ShowModal() == 1) {
            const int position = fiche.SeuilMaitrise->value();
            ControlesDonnees.PatienterPendantProcedure(TraduireCle("EcnAffectationAutoMaitriseBrevetTraitement"), [&] {
                // The threshold is composed exactly as in SeuilMaitriseChange, so the one applied
                // is the one last previewed.
                if (mode == 0) {
                    TNote seuil = 0;
                    NoteComposer(uint32_t(position / 2), uint32_t(position % 2 ? 50 : 0), seuil);
                    CompterAffecterNiveauA2(seuil, true);
                } else {
                    TNoteCumul seuil = 0;
                    NoteCumulComposer(uint32_t(position), 0, seuil);
                    CompterAffecterAvisBrevet(seuil, true);
                }
            });
            applique = true;
        }
    }
    AffectationBrevetLibererTable();
    return applique;
}
} // namespace

void InitialiserAffectationAutoMaitriseBrevet() {
    TableEcnAffectationAutoMaitriseBrevet = nullptr;
}

void FinaliserAffectationAutoMaitriseBrevet() { AffectationBrevetLibererTable(); }

} // namespace tvl
