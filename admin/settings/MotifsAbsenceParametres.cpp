/*
 * Runs the settings pages where absence and lateness motifs are listed, created, edited, sorted
 * and deleted, plus a page of related options. One list control serves both motif pages: it is
 * moved to the page being shown, and SousPage decides which table the helpers read and write. A
 * cell edit reads the motif into a view, writes it back through the table's own functions, marks
 * the base as modified and rebuilds the rows. The rows hold motif numbers, with 0 for the line of
 * unknown motifs, whose templates live in the base settings. Columns must be declared before rows
 * are filled, because sorting reads the sort column.
 */
#include "admin/settings/MotifsAbsenceParametres.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <optional>

#include "admin/AccesDroits.h"
#include "admin/parameters/Parametres.h"
#include "basefile/FichiersAnnexes.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "dialogs/EntreesSelection.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl {

using namespace droits;
using vcl::TRect;

namespace {

constexpr uint32_t kFormatMotifs = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
// Status cells and titles are centred; codes, labels and template names use the left-aligned
// format above.
constexpr uint32_t kFormatStatutMotif = vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
// un motif créé dans la liste est jaune (rouge 255, vert 255, bleu 0)
constexpr uint32_t kJauneMotifCree = 0x0000FFFF;
// Background of the unknown-motifs line when it is not selected.
constexpr uint32_t kGrisMotifInconnu = 0x00E2E2E2;
// These values minus one index pagesMotifs_, so absences must stay 1 and lateness 2.
constexpr int kSousPageMotifsAbsence = 1, kSousPageMotifsRetard = 2;
// le bord droit des explications, à la marge de la page
constexpr int kDroiteExplications = 734;
// les lettres types proposées (bit c : catégorie c) : générales et d'absence, générales et de retard
constexpr uint32_t kCategoriesLettresAbsence = 3, kCategoriesLettresRetard = 5;

QString Q_Motifs(const std::string& s) { return win::ToQString(s); }

// Ce que la liste montre d'un motif, d'absence ou de retard.
struct VueMotif {
    std::string Code, Libelle;
    // The defaults matter: they are what the unknown-motifs line and a motif that can no longer be
    // read show, that is white, with Hors at 1 and the other statuses at 0.
    uint32_t Couleur = 0x00FFFFFF;
    uint8_t Sante = 0, Recevable = 0, Hors = 1, Dispense = 0;
    // numéros des modèles envoyés, 0 : aucun
    uint32_t Lettre = 0, SMS = 0;
};

// Can be null: the callers that position the table or list its motifs test the result first.
TTableStockage* TableDesMotifs(bool absence) { return absence ? UniteMotifsAbsence().Table() : UniteMotifsRetard().Table(); }

// Gives nullopt when the record cannot be read, so callers can tell a vanished motif from one with
// empty fields.
std::optional<VueMotif> LireVueMotif(bool absence, uint32_t motif) {
    VueMotif v;
    if (absence) {
        const auto r = LireEnregistrement<MotifAbsence>(motif);
        if (!r) return std::nullopt;
        // Positional initialisation: the values must follow the declaration order of VueMotif.
        // Swapping two of the uint8_t statuses there would still compile and would silently
        // exchange them.
        v = {r->Code.Texte(), r->Libelle.Texte(), r->Couleur, r->CauseSante, r->Recevable, r->HorsEtablissement, r->Dispense, r->LettreType, r->SMSType};
    } else {
        const auto r = LireEnregistrement<MotifRetard>(motif);
        if (!r) return std::nullopt;
        // Lateness motifs fill only code, label, colour and templates; the four statuses keep
        // their defaults.
        v.Code = r->Code.Texte();
        v.Libelle = r->Libelle.Texte();
        v.Couleur = r->Couleur;
        v.Lettre = r->LettreType;
        v.SMS = r->SMSType;
    }
    return v;
}

// ---- Les modèles envoyés pour un motif : lettre type, SMS type

// Les motifs nomment leurs modèles par numéro, les paramètres de la base (ligne des motifs
// inconnus) par ident.
TableVoisine TableDesModeles(bool sms) { return VoisineDeUnite(sms ? UniteSMSTypes : UniteLettresTypes); }

// The settings hold an ident while the view holds a record number, so the ident is converted here.
// The line of unknown motifs can then be displayed through the same path as an ordinary motif.
uint32_t ModeleDuMotifInconnu(bool absence, bool sms) {
    const uint32_t ident = sms ? (absence ? SMSTypeAbsenceDeMotifInconnu() : SMSTypeRetardDeMotifInconnu())
                               : (absence ? LettreTypeAbsenceDeMotifInconnu() : LettreTypeRetardDeMotifInconnu());
    // The lookup goes to the SMS or letter table according to the same flag that chose the ident;
    // mixing the two would name an unrelated template.
    return TableDesModeles(sms).NumeroParIdent(ident);
}

// Gives an empty text both for 0, meaning no template, and for a number whose template no longer
// reads.
std::string LibelleModele(bool sms, uint32_t numero) {
    if (numero == 0) return {};
    if (sms) {
        const auto s = LireEnregistrement<SMSType>(UniteSMSTypes(), numero);
        return s ? s->Libelle.Texte() : std::string();
    }
    const auto l = LireEnregistrement<LettreType>(UniteLettresTypes(), numero);
    return l ? l->Libelle.Texte() : std::string();
}

// Template columns are set apart in several places: they open a selection window instead of a cell
// editor, can be changed on the unknown-motifs line, get a hint showing the label, and do not
// sort.
bool EstColonneModele(const std::string& colonne) { return colonne == "LettreType" || colonne == "SMSType"; }

// Le modèle choisi sous la cellule va au motif, ou aux paramètres de la base sur la ligne des motifs
// inconnus ; False quand rien n'a changé.
bool ChoisirModeleMotif(bool absence, bool sms, uint32_t motif, QWidget* ancre) {
    // Only letters are filtered by category: the mask 3 (binary 011) admits categories 0 and 1 for
    // absences, 5 (binary 101) admits 0 and 2 for lateness.
    if (!(sms ? SelectionnerSMSType(ancre) : SelectionnerLettreType(ancre, absence ? kCategoriesLettresAbsence : kCategoriesLettresRetard)))
        return false;
    const std::vector<uint32_t> choisis = ElementsChoisis();
    if (choisis.empty()) return false;
    // One template per motif: the first chosen element counts. It may be 0, which removes the
    // association.
    const uint32_t modele = choisis.front();
    if (motif == 0) {
        // Reverse conversion of ModeleDuMotifInconnu: the number chosen in the window becomes the
        // ident kept in the settings.
        const uint32_t ident = TableDesModeles(sms).IdentDe(modele);
        // un modèle disparu entre-temps ne se nomme pas
        if (modele != 0 && ident == 0) return false;
        return sms ? (absence ? parametres::ModifierSMSTypeAbsenceDeMotifInconnu(ident) : parametres::ModifierSMSTypeRetardDeMotifInconnu(ident))
                   : (absence ? parametres::ModifierLettreTypeAbsenceDeMotifInconnu(ident)
                              : parametres::ModifierLettreTypeRetardDeMotifInconnu(ident));
    }
    // The modifying functions receive no motif number; they act on the record that
    // SurEnregistrement is given, so they must stay inside this call.
    const bool ok = SurEnregistrement(absence ? UniteMotifsAbsence() : UniteMotifsRetard(), motif, [&] {
        return sms ? (absence ? MotifAbsenceModifierSMSType(modele) : MotifRetardModifierSMSType(modele))
                   : (absence ? MotifAbsenceModifierLettreType(modele) : MotifRetardModifierLettreType(modele));
    });
    if (ok) FichierBaseDonnees.MarquerBaseModifiee();
    return ok;
}

// Le code d'un motif est unique parmi ceux de son genre, casse ignorée ; un code vide ne gêne personne.
bool CodeMotifPris(bool absence, uint32_t motif, const std::string& code) {
    // Several motifs may go without a code, so an empty one is never a duplicate.
    if (code.empty()) return false;
    for (uint32_t n : absence ? MotifsAbsenceNumeros() : MotifsRetardNumeros()) {
        // The motif being edited does not clash with itself. At creation the caller passes 0,
        // which excludes no real motif from the comparison.
        if (n == motif) continue;
        const auto v = LireVueMotif(absence, n);
        // With the case ignored, "ab" is refused when another motif of the same kind has "AB"; an
        // absence and a lateness motif may share a code.
        if (v && win::CompareIgnoreCase1252(v->Code, code) == 0) return true;
    }
    return false;
}

// Says which message RefuserMotif shows. Libelle also covers a table or record that cannot be
// reached, not just a label already taken.
enum class RefusMotif { Aucun, Code, Libelle };

// Le motif réécrit entier par son écriture journalisée ; la table refuse un libellé pris. Le code
// ne se vérifie que s'il change : une base peut donner le même code à deux motifs, qui gardent
// alors leurs autres changements.
RefusMotif EcrireVueMotif(bool absence, uint32_t motif, const VueMotif& v) {
    // The stored state is read again so that the code typed can be compared with the one in the
    // base; when no previous state can be read, the code is checked as if it were new.
    const auto avant = LireVueMotif(absence, motif);
    if ((!avant || avant->Code != v.Code) && CodeMotifPris(absence, motif, v.Code)) return RefusMotif::Code;
    TTableStockage* t = TableDesMotifs(absence);
    // Positioning comes after the duplicate check, which reads other motifs, because the Courant
    // functions below take the record the table stands on.
    if (!t || !StockageAllerAuRecord(t, motif)) return RefusMotif::Libelle;
    bool ok;
    if (absence) {
        // Starting from the current record keeps the fields that this function does not copy from
        // the view: exemption, letter and SMS template. Each of those has its own modifying
        // function, so changing them in the view and calling this would not save them.
        MotifAbsence r = MotifAbsenceCourant();
        r.Code.Affecter(v.Code);
        r.Libelle.Affecter(v.Libelle);
        r.Couleur = v.Couleur;
        r.CauseSante = v.Sante;
        r.Recevable = v.Recevable;
        r.HorsEtablissement = v.Hors;
        ok = MotifAbsenceModifier(r);
    } else {
        // The statuses in the view have no counterpart here and are ignored for a lateness motif.
        MotifRetard r = MotifRetardCourant();
        r.Code.Affecter(v.Code);
        r.Libelle.Affecter(v.Libelle);
        r.Couleur = v.Couleur;
        ok = MotifRetardModifier(r);
    }
    // The base is marked modified only after a successful write; on a refusal the caller still has
    // to inform the user.
    if (!ok) return RefusMotif::Libelle;
    FichierBaseDonnees.MarquerBaseModifiee();
    return RefusMotif::Aucun;
}

// Common end of a refused entry: sound, message, then the cell asks again. The creation paths set
// continuer back to false after calling it, so there the entry stops.
void RefuserMotif(RefusMotif refus, TypeToucheDeValidation& touche, bool& continuer) {
    QApplication::beep();
    AfficherMessage(true, " " + TraduireCle(refus == RefusMotif::Code ? "EcnParametreGrilleCodeAttribue" : "EcnParametreGrilleLibelleAttribue"), "",
                    gmSimple, mbOK);
    // la cellule se rouvre sur l'ancienne valeur
    touche = tvAucune;
    // Tells the list to carry on with the entry instead of closing it.
    continuer = true;
}

// Closing the question in any way other than Yes counts as a refusal.
bool QuestionMotifs(const std::string& texte) { return AfficherMessage(true, texte, "", gmConfirmation, mbOui | mbNon) == vcl::mrYes; }

std::string OuiNonMotif(uint8_t v) { return TraduireCle(v ? "EcnParametreGrilleOUI" : "EcnParametreGrilleNON"); }

// Le texte d'une cellule, qui sert aussi de clé de tri ; la ligne des motifs inconnus a ses valeurs.
std::string TexteCelluleMotif(const std::string& colonne, uint32_t motif, const VueMotif& v) {
    // Column names are the link between ColonnesDuGenre, this function, the drawing code and the
    // input code; renaming one means changing it in all of them.
    if (colonne == "Code") return v.Code;
    // The unknown-motifs line has no record, so its label comes from the translations.
    if (colonne == "LibelleMotif") return motif ? v.Libelle : LibelleMotifNonEncoreConnu();
    if (colonne == "Recevable") return OuiNonMotif(v.Recevable);
    if (colonne == "HorsEtab") return OuiNonMotif(v.Hors);
    if (colonne == "Sante") return OuiNonMotif(v.Sante);
    if (colonne == "Dispense") return OuiNonMotif(v.Dispense);
    if (colonne == "LettreType") return LibelleModele(false, v.Lettre);
    if (colonne == "SMSType") return LibelleModele(true, v.SMS);
    // Reached for the colour column, which is painted as a rectangle and has its own sort key in
    // Trier.
    return {};
}

// La ligne des motifs inconnus montre les modèles des paramètres de la base.
VueMotif VueDeLigne(bool absence, uint32_t motif) {
    // A motif deleted since the rows were built falls back to the default view instead of failing
    // while the list is being drawn.
    if (motif != 0) return LireVueMotif(absence, motif).value_or(VueMotif{});
    VueMotif v;
    v.Lettre = ModeleDuMotifInconnu(absence, false);
    v.SMS = ModeleDuMotifInconnu(absence, true);
    return v;
}

// Nom identifies the column in code; Hint and Titre are translation keys, translated when the
// columns are declared. Largeur is in pixels.
struct ColonneMotifs {
    const char* Nom;
    int Largeur;
    const char* Hint;
    const char* Titre;
};

// La colonne des SMS n'est qu'à qui peut en envoyer sur les absences ; le libellé lui cède sa place.
// Les statuts sont un peu plus larges que leurs 25 points d'origine, pour que OUI et NON tiennent
// dans la police des listes.
std::vector<ColonneMotifs> ColonnesDuGenre(bool absence, bool sms) {
    // The order of insertion is the order on screen and also sets the input rank given in
    // DeclarerColonnes.
    std::vector<ColonneMotifs> c = {
        {"Couleur", 34, "EcnParametreGrilleHintCouleur", "EcnParametreGrilleCouleur"},
        {"Code", 34, "EcnParametreGrilleHintCode", "TvlConstCode"},
    };
    // The label gives up exactly the width of the SMS column, so the total does not depend on the
    // right to send SMS. For absences 104 + 90 = 194, for lateness 160 + 110 = 270; the columns
    // add up to 508 and 448 in both cases. Changing one of these numbers means adjusting its
    // partner.
    const int modele = absence ? 90 : 110;
    if (absence) {
        c.push_back({"LibelleMotif", sms ? 104 : 194, "", "TvlConstLibelle"});
        c.push_back({"Recevable", 38, "EcnParametreGrilleHintRecevable", "EcnParametreGrilleRecevable"});
        c.push_back({"HorsEtab", 38, "EcnParametreGrilleHintHorsEtab", "EcnParametreGrilleHorsEtab"});
        c.push_back({"Sante", 42, "EcnParametreGrilleHintSante", "EcnParametreGrilleSante"});
        c.push_back({"Dispense", 38, "EcnParametreGrilleHintDispense", "EcnParametreGrilleDispense"});
    } else {
        c.push_back({"LibelleMotif", sms ? 160 : 270, "", "TvlConstLibelle"});
    }
    c.push_back({"LettreType", modele, "EcnParametreGrilleHintLettreType", "EcnParametreGrilleLettreTypeAssociee"});
    if (sms) c.push_back({"SMSType", modele, "EcnParametreGrilleHintSMSType", "EcnParametreGrilleSMSTypeAssocie"});
    return c;
}

// Checked after the code of a new motif has been typed: the entry moves on to the label unless one
// of these two flags is set in FinSaisie.
bool SaisieMotifQuittee() { return FinSaisie & (fsAbandonnee | fsSortie); }

} // namespace

std::string LibelleMotifNonEncoreConnu() { return TraduireCle("EcnParametreGrilleMotifNonEncoreConnu"); }

TPagesMotifs::TPagesMotifs(QWidget* pageAbsence, QWidget* pageRetard, QWidget* pageOptions) {
    // Index 0 is absences and 1 lateness, the same order as LabelsMotifs and BtnSuppressionMotif.
    pagesMotifs_ = {pageAbsence, pageRetard};
    for (int i = 0; i < 2; ++i) {
        QWidget* page = pagesMotifs_[size_t(i)];
        LabelsMotifs[size_t(i)] = vcl::Child<QLabel>(page, i == 0 ? "LabelMotifsAbsences" : "LabelMotifsRetards");
        LabelsMotifs[size_t(i)]->setGeometry(8, 6, 380, 18);
        QFont gras = LabelsMotifs[size_t(i)]->font();
        gras.setBold(true);
        LabelsMotifs[size_t(i)]->setFont(gras);
        TVyxSpeedButton* b = vcl::Child<TVyxSpeedButton>(page, i == 0 ? "BtnSuppressionMotifAbsence" : "BtnSuppressionMotifRetard");
        b->SetCaption(TraduireCle("EcnParametreGrilleBtnSuppressionMotif"));
        b->SetBounds(8, 366, 180, 24);
        // Both buttons share one handler, which finds the kind to delete from SousPage.
        b->OnClick = [this](vcl::TObject*) { SupprimerMotifsSelectionnes(); };
        BtnSuppressionMotif[size_t(i)] = b;
        QLabel* explication = vcl::Child<QLabel>(page, i == 0 ? "LabelExplicationsAbsence" : "LabelExplicationsRetard");
        explication->setWordWrap(true);
        explication->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // 254 pixels wide at first (734 - 480); MontrerSousPage moves it once the width of the
        // list is known.
        explication->setGeometry(480, 28, kDroiteExplications - 480, 330);
        const std::string lettres = "\n\n" + TraduireCle("EcnParametreGrilleLettreTypeAssociee") + "\n";
        explication->setText(Q_Motifs(i == 0 ? TraduireCle("EcnParametreGrilleMotifsAbsence") + "\n\n" + TraduireCle("EcnParametreGrilleStatutsAssocies") +
                                            "\n" + TraduireCle("EcnParametreGrilleStatutsMotifs") + lettres +
                                            TraduireCle("EcnParametreGrilleExplicationsLettreTypeAbsence") + "\n\n" +
                                            TraduireCle("EcnParametreGrilleAbsenceModifiee")
                                      : TraduireCle("EcnParametreGrilleMotifsRetard") + lettres +
                                            TraduireCle("EcnParametreGrilleExplicationsLettreType")));
    }
    // The single list starts on the absence page and has no columns yet; MontrerSousPage declares
    // them and reparents the list to the page shown.
    ListeMotifs = vcl::Child<TVyxSortedStringList>(pageAbsence, "ListeMotifs");
    NombreSelectionnes = vcl::Child<QLabel>(pageAbsence, "NombreSelectionnes");
    NombreSelectionnes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ListeMotifs->SetNombreTris(1);
    ListeMotifs->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
    // après un tri, la sélection suit ses motifs et non leurs anciennes lignes
    const auto retrier = [this](bool inverse) {
        // The motif numbers must be taken before Trier reorders lignes_, since the list knows its
        // selection by line.
        const std::vector<uint32_t> choisis = MotifsChoisis();
        triInverse_ = inverse;
        Trier();
        ChoisirMotifs(choisis);
    };
    // Choosing a sort column starts again in ascending order, while the inversion below flips the
    // current direction.
    ListeMotifs->SurTrierColonnes = [retrier](vcl::TObject*, TypeTrisChanges) { retrier(false); };
    ListeMotifs->SurInverserTri = [this, retrier](vcl::TObject*, TypeTrisChanges) { retrier(!triInverse_); };
    ListeMotifs->SurSelection = [this](vcl::TObject*) {
        NombreSelectionnes->setText(QString::number(ListeMotifs->NombreLignesSelectionnees()));
    };
    ListeMotifs->SurRequeteSuppression = [this](vcl::TObject*, TListCoord c) {
        return Modifiable() && MotifDeLigne(c.Y - ListeMotifs->Liste->FixedRows() + 1) != 0;
    };
    ListeMotifs->SurSuppression = [this](vcl::TObject*) { SupprimerMotifsSelectionnes(); };
    ListeMotifs->SurAccederInfoFantome = [this](vcl::TObject*, int, int row) -> std::string {
        const uint32_t motif = MotifDeLigne(row - ListeMotifs->Liste->FixedRows() + 1);
        return TexteCelluleMotif("LibelleMotif", motif, VueDeLigne(SousPage == kSousPageMotifsAbsence, motif));
    };
    ListeMotifs->OnVyxHint = [this](vcl::TObject*, int col, int row) -> std::string {
        // The hint receives a column counted from 0, the list names its columns from 1.
        const std::string colonne = ListeMotifs->LireNomColonneAffichee(col + 1);
        if (colonne != "LibelleMotif" && !EstColonneModele(colonne)) return {};
        const int ligne = row - ListeMotifs->Liste->FixedRows() + 1;
        // This test is needed because MotifDeLigne gives 0 for a line outside the list as well as
        // for the unknown-motifs line; without it a title row would show the hint of that line.
        if (ligne < 1 || size_t(ligne) > lignes_.size()) return {};
        const uint32_t motif = MotifDeLigne(ligne);
        return TexteCelluleMotif(colonne, motif, VueDeLigne(SousPage == kSousPageMotifsAbsence, motif));
    };
    ListeMotifs->SurTerminerEdition = [this](TVyxCustomList*) { ActualiserListeMotifs(); };
    // Built last, and ends by filling the controls from the current settings.
    ConstruireOptions(pageOptions);
}

TPagesMotifs::~TPagesMotifs() {
    // les contrôles survivent à l'objet le temps que leurs pages partent
    for (QObject* o : std::initializer_list<QObject*>{RBDemiJourneeBrute, RBDemiJourneeCalculee, CBReglementAbsenceAuto,
                                                      CBAfficherAppelsNonFaits, CBFiliere, OVCDureeRetardDefaut})
        QObject::disconnect(o, nullptr, nullptr, nullptr);
    // The handlers set on the list in the constructor capture this, so they are cleared before the
    // object goes.
    ListeMotifs->SurTrierColonnes = nullptr;
    ListeMotifs->SurInverserTri = nullptr;
    ListeMotifs->SurSelection = nullptr;
    ListeMotifs->SurRequeteSuppression = nullptr;
    ListeMotifs->SurSuppression = nullptr;
    ListeMotifs->SurAccederInfoFantome = nullptr;
    ListeMotifs->OnVyxHint = nullptr;
    ListeMotifs->SurTerminerEdition = nullptr;
    // The drawing and input functions given to the columns capture this too, hence their removal.
    ListeMotifs->SupprimerColonnes();
    for (TVyxSpeedButton* b : BtnSuppressionMotif) b->OnClick = nullptr;
}

// Two conditions together: being in a mode that allows entry, as administrator or as someone
// entering absences outside teacher mode, and holding the right to create motifs.
bool TPagesMotifs::Modifiable() const {
    const bool saisie = EstAdministrateurEnModification() || (AutoriseSaisieAbsencesEnModification() && EstHorsModeEnseignant());
    return saisie && AutoriseCreationMotifs();
}

// Lines count from 1, lignes_ from 0. The result 0 is ambiguous, unknown-motifs line or outside
// the list, so callers that must tell them apart check the range themselves.
uint32_t TPagesMotifs::MotifDeLigne(int ligne) const {
    return ligne >= 1 && size_t(ligne) <= lignes_.size() ? lignes_[size_t(ligne) - 1].Motif : 0;
}

int TPagesMotifs::LigneDuMotif(uint32_t motif) const {
    for (size_t i = 0; i < lignes_.size(); ++i)
        if (lignes_[i].Motif == motif) return int(i) + 1;
    return 0;
}

void TPagesMotifs::MontrerSousPage(int sousPage) {
    // The active entry is ended while SousPage still names its page; ending it later could refresh
    // or write with the wrong kind.
    TerminerChampSaisieActif(false);
    SousPage = sousPage;
    // On the options page the list stays as it was: nothing below applies.
    if (sousPage != kSousPageMotifsAbsence && sousPage != kSousPageMotifsRetard) return;
    QWidget* page = pagesMotifs_[size_t(sousPage - 1)];
    ListeMotifs->setParent(page);
    NombreSelectionnes->setParent(page);
    // Must come before ActualiserListeMotifs, which restores the selection by number. Absence and
    // lateness motifs are numbered in separate tables, so a kept selection of absence motif 5
    // would select the unrelated lateness motif 5.
    ListeMotifs->ViderSelection();
    // Before filling the rows, because the two kinds have different columns and Trier needs a
    // valid sort column.
    DeclarerColonnes();
    ActualiserListeMotifs();
    // la liste montre toutes ses colonnes ; l'explication prend la place qu'elle laisse
    const int largeur = ListeMotifs->CalculerLargeurTotale() + 24;
    ListeMotifs->SetBounds(8, 28, largeur, 330);
    NombreSelectionnes->setGeometry(8 + largeur - 60, 6, 60, 18);
    // The explanation starts at 480 or further right when the list is wide. A list of 532 gives
    // max(480, 556) = 556, leaving 734 - 556 = 178 pixels; a list of 400 leaves it at 480.
    const int explication = std::max(480, largeur + 24);
    page->findChild<QLabel*>(sousPage == kSousPageMotifsAbsence ? "LabelExplicationsAbsence" : "LabelExplicationsRetard")
        ->setGeometry(explication, 28, kDroiteExplications - explication, 330);
    ListeMotifs->show();
    NombreSelectionnes->show();
}

// Rebuilds the columns for the current sub-page. The kind is captured by value in the cell
// functions and the rights are read once here, so a change of page or of rights shows only after a
// new declaration.
void TPagesMotifs::DeclarerColonnes() {
    const bool absence = SousPage == kSousPageMotifsAbsence;
    auto* l = ListeMotifs;
    l->SupprimerColonnes();
    const auto titre = [](const std::string& texte) -> TDessinColonne {
        // The text is captured by copy because drawing happens long after this function has
        // returned.
        return [texte](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            vcl::TCanvas& c = liste->Canvas();
            c.Brush.Color = vcl::clBtnFace;
            c.FillRect(r);
            c.Font.SetColor(vcl::clBlack);
            c.Font.SetStyle(vcl::fsBold);
            DessinerTexteCellule(c, r, 2, 0, texte, kFormatStatutMotif);
            c.Font.SetStyle(0);
        };
    };
    const auto cellule = [this, absence](const std::string& colonne) -> TDessinColonne {
        return [this, absence, colonne](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            vcl::TCanvas& c = liste->Canvas();
            const int ligne = row - liste->FixedRows() + 1;
            const uint32_t motif = MotifDeLigne(ligne);
            const bool choisie = etat & gdSelected;
            c.Brush.Color = choisie ? vcl::clNavy : (motif == 0 ? kGrisMotifInconnu : vcl::clWhite);
            c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
            c.Font.SetStyle(0);
            c.FillRect(r);
            // The background is already painted at this point, so a grid row beyond the list shows
            // as an empty cell.
            if (ligne < 1 || size_t(ligne) > lignes_.size()) return;
            // The record is read again at each drawing, so lignes_ keeps only numbers and sort
            // keys and a cell shows the stored values.
            const VueMotif v = VueDeLigne(absence, motif);
            if (colonne == "Couleur") {
                c.Brush.Color = vcl::TColor(v.Couleur);
                // The two-pixel margin leaves the cell background visible around the colour, so a
                // selected line can still be recognised.
                TRect p = vcl::Rect(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2);
                c.FillRect(p);
                return;
            }
            // What remains is the four yes/no columns, which are centred.
            const bool statut = colonne != "Code" && colonne != "LibelleMotif" && !EstColonneModele(colonne);
            DessinerTexteCellule(c, r, 2, 0, TexteCelluleMotif(colonne, motif, v), statut ? kFormatStatutMotif : kFormatMotifs);
        };
    };
    const auto creation = [this](const std::string& colonne) -> TDessinColonne {
        return [this, colonne](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            vcl::TCanvas& c = liste->Canvas();
            // While a motif is being created the whole line is white; otherwise only the label
            // cell is, and the others take the list's creation colour.
            c.Brush.Color = (liste->EtatSaisie & esCreation) || colonne == "LibelleMotif" ? vcl::clWhite : liste->CreateColor();
            c.FillRect(r);
            c.Font.SetColor(vcl::clNavy);
            c.Font.SetStyle(vcl::fsBold);
            std::string t;
            // The two drafts are members so that the code already typed stays visible while the
            // label is being entered.
            if (colonne == "Code") t = CodeEnSaisie;
            else if (colonne == "LibelleMotif") t = LibelleEnSaisie.empty() ? TraduireCle("TvlConstNouveau") : LibelleEnSaisie;
            DessinerTexteCellule(c, r, 2, 0, t, kFormatMotifs);
            c.Font.SetStyle(0);
        };
    };
    const bool modifiable = Modifiable();
    // Code and label take ranks 1 and 2 so that creation goes from one to the other; the remaining
    // columns follow from 3. For absences that gives colour 3, Recevable 4, HorsEtab 5 and so on.
    int rang = 3;
    for (const ColonneMotifs& col : ColonnesDuGenre(absence, AutoriseEnvoiSMSAbsences())) {
        const std::string nom = col.Nom;
        // The last function handles a click or an entry in a cell. The successive tests sort out
        // templates, creation, texts, colour, exemption and finally the three statuses, and each
        // branch returns before the next.
        l->AjouterColonne(
            nom, col.Largeur, titre(TraduireCle(col.Titre)), creation(nom), cellule(nom),
            [this, absence, nom](TVyxCustomList* liste, int c, int row, TypeToucheDeValidation& touche, bool& continuer) {
                // The entry stops by default; it goes on after the code of a new motif, or after a
                // refused change to an existing one.
                continuer = false;
                const bool enCreation = liste->EtatSaisie & esCreation;
                // A motif being created has no number yet. It shares the value 0 with the
                // unknown-motifs line, which is why enCreation is tested alongside it below.
                const uint32_t motif = enCreation ? 0 : MotifDeLigne(row - liste->FixedRows() + 1);
                // Handled before the motif 0 test, because the templates of the unknown-motifs
                // line can be changed: they go to the base settings.
                if (!enCreation && EstColonneModele(nom)) {
                    if (ChoisirModeleMotif(absence, nom == "SMSType", motif, liste->Controle())) ActualiserListeMotifs();
                    return;
                }
                // la ligne des motifs inconnus n'a ni code, ni libellé, ni statut à changer
                if (!enCreation && motif == 0) return;
                // The other fields of a new motif get initial values after its creation and can be
                // edited from then on.
                if (enCreation && nom != "Code" && nom != "LibelleMotif") return;
                VueMotif v = VueDeLigne(absence, motif);
                if (nom == "Code" || nom == "LibelleMotif") {
                    const bool code = nom == "Code";
                    std::string texte = enCreation ? (code ? CodeEnSaisie : LibelleEnSaisie) : (code ? v.Code : v.Libelle);
                    // Codes are limited to 2 characters and labels to 28.
                    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, c, row, code ? 2 : 28, true, !code && enCreation, nullptr,
                                                touche, texte)) {
                        // Giving up on either cell drops the whole draft, so an old code does not
                        // reappear in the next creation.
                        if (enCreation) CodeEnSaisie.clear(), LibelleEnSaisie.clear();
                        return;
                    }
                    // Cuts the text again to the field length; a shorter text is left whole.
                    texte = texte.substr(0, code ? 2 : 28);
                    if (enCreation && code) {
                        CodeEnSaisie = texte;
                        // Nothing is written yet: the code waits in CodeEnSaisie until the label
                        // is confirmed.
                        continuer = !SaisieMotifQuittee();
                        return;
                    }
                    if (enCreation) {
                        // The code is copied and both drafts emptied first, so each exit below
                        // leaves a blank creation line.
                        const std::string codeCree = CodeEnSaisie;
                        CodeEnSaisie.clear();
                        LibelleEnSaisie.clear();
                        // No label, no motif: the code typed is dropped without a message.
                        if (texte.empty()) return;
                        // Checked before the record is created, so that a refused code leaves no
                        // motif behind.
                        if (CodeMotifPris(absence, 0, codeCree)) {
                            RefuserMotif(RefusMotif::Code, touche, continuer);
                            continuer = false;
                            return;
                        }
                        // Creation takes the label alone and fails if the table refuses it; code,
                        // colour and statuses follow in a second write.
                        if (!(absence ? MotifAbsenceCreer(texte) : MotifRetardCreer(texte))) {
                            RefuserMotif(RefusMotif::Libelle, touche, continuer);
                            continuer = false;
                            return;
                        }
                        // Relies on the table still standing on the record just created, so
                        // nothing that moves it may come in between.
                        const uint32_t cree = StockageNumeroRecordCourant(TableDesMotifs(absence));
                        VueMotif nouveau;
                        nouveau.Code = codeCree;
                        nouveau.Libelle = texte.substr(0, 28);
                        nouveau.Couleur = kJauneMotifCree;
                        // A new absence motif starts as Recevable and HorsEtab, without health
                        // cause. For a lateness motif EcrireVueMotif ignores these values.
                        nouveau.Sante = 0, nouveau.Recevable = 1, nouveau.Hors = 1;
                        EcrireVueMotif(absence, cree, nouveau);
                        FichierBaseDonnees.MarquerBaseModifiee();
                        ActualiserListeMotifs();
                        return;
                    }
                    // An unchanged text writes nothing and does not mark the base as modified.
                    if ((code ? v.Code : v.Libelle) == texte) return;
                    // An existing motif must keep a label, whereas its code may be emptied.
                    if (!code && texte.empty()) return RefuserMotif(RefusMotif::Libelle, touche, continuer);
                    (code ? v.Code : v.Libelle) = texte;
                    // v is a copy, so a refusal leaves the stored motif untouched and the cell
                    // redraws with its former value.
                    if (const RefusMotif r = EcrireVueMotif(absence, motif, v); r != RefusMotif::Aucun) return RefuserMotif(r, touche, continuer);
                    ActualiserListeMotifs();
                    return;
                }
                if (nom == "Couleur") {
                    uint32_t couleur = v.Couleur;
                    // The chooser works on a separate copy, which allows the comparison with the
                    // old colour; the same colour causes no write.
                    if (!CoquilleEcrans.ChoisirCouleur(couleur) || couleur == v.Couleur) return;
                    v.Couleur = couleur;
                    EcrireVueMotif(absence, motif, v);
                    ActualiserListeMotifs();
                    return;
                }
                if (nom == "Dispense") {
                    // l'exemption se demande d'abord : elle change le décompte des absences du motif
                    if (!QuestionMotifs(TraduireCle("EcnParametreGrilleModifierDispense"))) return;
                    // Exemption exists for absence motifs only, hence the fixed true.
                    TTableStockage* t = TableDesMotifs(true);
                    // Written by its own function on the positioned record, because EcrireVueMotif
                    // does not carry the exemption.
                    if (t && StockageAllerAuRecord(t, motif) && MotifAbsenceModifierDispense(v.Dispense ? 0 : 1))
                        FichierBaseDonnees.MarquerBaseModifiee();
                    ActualiserListeMotifs();
                    return;
                }
                // santé, recevable, hors établissement : le motif change d'abord, ses absences ensuite si l'on veut
                uint8_t& statut = nom == "Sante" ? v.Sante : nom == "Recevable" ? v.Recevable : v.Hors;
                // statut refers to a field of v, so flipping it prepares the view for the write
                // that follows.
                statut = statut ? 0 : 1;
                // Without a successful write the absences must not be offered the new value.
                if (EcrireVueMotif(absence, motif, v) != RefusMotif::Aucun) return;
                const char* cle = nom == "Sante"       ? "EcnParametreGrilleModifierCauseSante"
                                  : nom == "Recevable" ? "EcnParametreGrilleModifierRecevabilite"
                                                       : "EcnParametreGrilleModifierHEtab";
                // The question comes up only if absences use this motif. Answering No keeps the
                // new status on the motif and leaves the existing absences with their own value.
                if (AbsencesAvecMotif(motif) && QuestionMotifs(TraduireCle(cle) + " " + v.Libelle + "?")) {
                    // Each status has its own copy function, chosen by the same column name as the
                    // question, so the other two statuses of the absences are not touched.
                    if (nom == "Sante") AbsencesRecopierCauseSanteMotif(motif);
                    else if (nom == "Recevable") AbsencesRecopierRecevabiliteMotif(motif);
                    else AbsencesRecopierHorsEtablissementMotif(motif);
                    FichierBaseDonnees.MarquerBaseModifiee();
                }
                ActualiserListeMotifs();
            },
            modifiable && col.Hint[0] ? TraduireCle(col.Hint) : std::string());
        // The column has to be added first, since its number is looked up by name.
        l->DefinirOrdreSaisie(l->LireNumeroColonne(nom), nom == "Code" ? 1 : nom == "LibelleMotif" ? 2 : rang++);
    }
    auto* liste = l->Liste;
    // In read-only mode lines can still be selected, but not created, changed or deleted.
    liste->SetVyxOptions(modifiable ? (AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification) : AvecMultiSelec);
    // One more fixed row when creation is allowed. Line numbers are computed from FixedRows(), so
    // they follow this choice.
    const int fixes = modifiable ? 2 : 1;
    // The grid needs at least one row beyond the fixed ones, so the row count is raised before the
    // fixed rows are set.
    if (liste->RowCount() <= fixes) liste->SetRowCount(fixes + 1);
    liste->SetFixedRows(fixes);
    liste->ShowVyxHint = modifiable;
    // The sort column may not exist for the new kind: after sorting absences by Recevable, going
    // to lateness motifs falls back to the label in ascending order.
    if (l->LireNumeroColonne(l->LireColonneTri(1)) <= 0) {
        l->DefinirColonneTri(1, "LibelleMotif");
        triInverse_ = false;
    }
    for (TVyxSpeedButton* b : BtnSuppressionMotif) b->SetEnabled(modifiable);
}

// Rebuilds the rows from the base and is called after each kind of edit. Does nothing on the
// options page.
void TPagesMotifs::ActualiserListeMotifs() {
    if (SousPage != kSousPageMotifsAbsence && SousPage != kSousPageMotifsRetard) return;
    const bool absence = SousPage == kSousPageMotifsAbsence;
    // Taken before lignes_ is emptied, because the selected lines are translated into motifs
    // through it.
    const std::vector<uint32_t> choisis = MotifsChoisis();
    lignes_.clear();
    // la ligne des motifs inconnus vient d'abord, puis les motifs dans l'ordre des fiches
    lignes_.push_back({0, {}});
    if (TTableStockage* t = TableDesMotifs(absence)) {
        TPositionSauvee garde(t);
        std::vector<uint32_t> numeros = absence ? MotifsAbsenceNumeros() : MotifsRetardNumeros();
        // The numeric order is the starting order, and the stable sort in Trier keeps it between
        // equal keys.
        std::sort(numeros.begin(), numeros.end());
        for (uint32_t n : numeros) lignes_.push_back({n, {}});
    }
    // Sorting before selecting: LigneDuMotif must see the final positions.
    Trier();
    ChoisirMotifs(choisis);
    // Both counters are refreshed whichever page is shown.
    LabelsMotifs[0]->setText(Q_Motifs(TraduireCle("EcnparametreGrilleMotifsAbsences") + " " + std::to_string(MotifsAbsenceNombre())));
    LabelsMotifs[1]->setText(Q_Motifs(TraduireCle("EcnparametreGrilleMotifsRetards") + " " + std::to_string(MotifsRetardNombre())));
    ListeMotifs->Invalidate();
}

std::vector<uint32_t> TPagesMotifs::MotifsChoisis() const {
    // Selected lines count from 1, hence r - 1. The result may contain 0 when the unknown-motifs
    // line is selected.
    return ElementsSelectionnes(*ListeMotifs, lignes_.size(), [this](size_t r) { return lignes_[r - 1].Motif; });
}

// Replaces the selection. Motifs that have left the list are skipped without error, which lets a
// rebuild pass the numbers it had before.
void TPagesMotifs::ChoisirMotifs(const std::vector<uint32_t>& motifs) {
    ListeMotifs->ViderSelection();
    for (uint32_t m : motifs)
        if (const int r = LigneDuMotif(m); r > 0) ListeMotifs->SelectionnerLigne(r);
    NombreSelectionnes->setText(QString::number(ListeMotifs->NombreLignesSelectionnees()));
}

void TPagesMotifs::Trier() {
    const bool absence = SousPage == kSousPageMotifsAbsence;
    const std::string colonne = ListeMotifs->LireColonneTri(1);
    for (Ligne& l : lignes_) {
        // Keys are computed once per row, not at each comparison, which would reread the records.
        // For colours, white gives 99999999 - 16777215 = 83222784 and black 99999999: always eight
        // digits for a 24-bit colour, so comparing them as text gives the numeric order. Template
        // columns get equal keys and so keep the order they had.
        const VueMotif v = VueDeLigne(absence, l.Motif);
        // la couleur se trie sur son complément, les plus claires d'abord ; les modèles ne se trient pas
        l.Cle = colonne == "Couleur"         ? std::to_string(99999999 - int64_t(v.Couleur))
                : EstColonneModele(colonne) ? std::string()
                                            : TexteCelluleMotif(colonne, l.Motif, v).substr(0, 40);
    }
    // la ligne des motifs inconnus reste en tête
    std::stable_sort(lignes_.begin() + (lignes_.empty() ? 0 : 1), lignes_.end(), [this](const Ligne& a, const Ligne& b) {
        // Inversion swaps the operands instead of negating the result: equal keys still compare as
        // not less, as the sort requires, and keep their relative order in both directions.
        return triInverse_ ? win::CompareIgnoreCase1252(b.Cle, a.Cle) < 0 : win::CompareIgnoreCase1252(a.Cle, b.Cle) < 0;
    });
    // The list is told the row count after the sort, once lignes_ is in its final order.
    ListeMotifs->DefinirNombreLignes(int(lignes_.size()), 2, 0);
    ListeMotifs->Invalidate();
}

void TPagesMotifs::SupprimerMotifsSelectionnes() {
    // Checked again here because the buttons and the list both lead to this function.
    if (!Modifiable() || (SousPage != kSousPageMotifsAbsence && SousPage != kSousPageMotifsRetard)) return;
    const bool absence = SousPage == kSousPageMotifsAbsence;
    bool refus = false, supprime = false;
    // The loop works on motif numbers and the list is rebuilt after it, so deletions do not shift
    // the lines still to be handled.
    for (uint32_t m : ElementsSelectionnes(*ListeMotifs, lignes_.size(), [this](size_t r) { return lignes_[r - 1].Motif; })) {
        // The unknown-motifs line may be part of a multiple selection; it is passed over without a
        // message.
        if (m == 0) continue;
        // A motif used by an absence or a lateness is kept. The others in the selection are still
        // deleted, and a single message reports the refusals.
        if (absence ? AbsencesAvecMotif(m) : RetardsAvecMotif(m)) {
            refus = true;
            continue;
        }
        if (absence ? MotifsAbsenceSupprimerParNumero(m) : MotifsRetardSupprimerParNumero(m)) supprime = true;
    }
    if (refus) AfficherMessage(true, TraduireCle("EcnParametreGrilleSupprMotifA"), "", gmInformation, mbOK);
    // When nothing was deleted the selection stays as it was.
    if (!supprime) return;
    FichierBaseDonnees.MarquerBaseModifiee();
    // Cleared before the rebuild, which would otherwise select again the motifs that were refused.
    ListeMotifs->ViderSelection();
    ActualiserListeMotifs();
}

// ---- Options

void TPagesMotifs::ConstruireOptions(QWidget* page) {
    // The page must already have a QVBoxLayout: the cast checks nothing and the pointer is used at
    // once.
    auto* colonne = static_cast<QVBoxLayout*>(page->layout());
    colonne->setContentsMargins(10, 10, 10, 10);
    colonne->setSpacing(8);
    const auto groupe = [&](const char* nom, const std::string& titre) {
        QGroupBox* g = vcl::Child<QGroupBox>(page, nom);
        g->setTitle(Q_Motifs(titre));
        // Giving the group box to the layout's constructor installs it, which lets the next helper
        // add controls through g->layout().
        new QVBoxLayout(g);
        colonne->addWidget(g);
        return g;
    };
    // Returns the control with its own type, so it can be created, named, placed and stored in a
    // member in one expression.
    const auto dans = [](QGroupBox* g, auto* w, const char* nom) {
        w->setObjectName(nom);
        g->layout()->addWidget(w);
        return w;
    };
    GroupeSaisie = groupe("GroupeSaisieAbsences", TraduireCle("EcnParametreGrilleTitreGroupBoxMasquage"));
    dans(GroupeSaisie, new QLabel(Q_Motifs(TraduireCle("EcnParametreGrilleDemiJourneesBulletin")), GroupeSaisie), "LabelDemiJournees");
    RBDemiJourneeBrute = dans(GroupeSaisie, new QRadioButton(Q_Motifs(TraduireCle("EcnParametreGrilleDemiJourneesBrutes")), GroupeSaisie),
                              "RBDemiJourneeBrute");
    RBDemiJourneeCalculee = dans(
        GroupeSaisie, new QRadioButton(Q_Motifs(TraduireCle("EcnParametreGrilleDemiJourneesCalculees")), GroupeSaisie), "RBDemiJourneeCalculee");
    CBReglementAbsenceAuto = dans(GroupeSaisie, new QCheckBox(Q_Motifs(TraduireCle("EcnParametreGrilleReglerAutomatiquement")), GroupeSaisie),
                                  "CBReglementAbsenceAuto");
    CBAfficherAppelsNonFaits = dans(
        GroupeSaisie, new QCheckBox(Q_Motifs(TraduireCle("EcnParametreGrilleAfficherAppelsNonFaits")), GroupeSaisie), "CBAfficherAppelsNonFaits");
    CBArchiverCourriers = dans(GroupeSaisie, new QCheckBox(Q_Motifs(TraduireCle("EcnParametreGrilleArchiverCourriers")), GroupeSaisie),
                               "CBArchiverCourriers");

    GroupeRetard = groupe("GroupeRetard", TraduireCle("EcnParametreGrilleTitreGBRetard"));
    {
        auto* ligne = new QWidget(GroupeRetard);
        auto* l = new QHBoxLayout(ligne);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(Q_Motifs(TraduireCle("EcnParametreGrilleLabelGBRetard")), ligne));
        OVCDureeRetardDefaut = vcl::Child<QLineEdit>(ligne, "OVCDureeRetardDefaut");
        OVCDureeRetardDefaut->setMaxLength(3);
        OVCDureeRetardDefaut->setFixedWidth(44);
        // The same limits, 0 and 720, are tested when the field is left; change them together.
        OVCDureeRetardDefaut->setValidator(new QIntValidator(0, 720, OVCDureeRetardDefaut));
        l->addWidget(OVCDureeRetardDefaut);
        l->addWidget(new QLabel(Q_Motifs(TraduireCle("EcnParametreGrilleLabelRetardMinute")), ligne));
        l->addStretch(1);
        GroupeRetard->layout()->addWidget(ligne);
    }

    GroupeFilieres = groupe("GroupeFilieres", TraduireCle("EcnParametreGrilleGestiondDesFilieres"));
    CBFiliere = dans(GroupeFilieres, new QCheckBox(Q_Motifs(TraduireCle("EcnParametreGrilleActiverFilieres")), GroupeFilieres), "CBFiliere");
    auto* commentaire = dans(GroupeFilieres, new QLabel(Q_Motifs(TraduireCle("EcnParametreGrilleCommentaireFilieres")), GroupeFilieres),
                             "LabelCommentaireFilieres");
    commentaire->setWordWrap(true);
    colonne->addStretch(1);

    // chaque contrôle écrit aussitôt ; le remplissage ne déclenche rien
    const auto demiJournee = [this] {
        // remplissage_ is true while RemplirOptions sets the controls, so loading a value is not
        // taken for a user's choice.
        if (remplissage_) return;
        // Both radio buttons call this function, and the state of the first is enough to know the
        // mode.
        const bool brute = RBDemiJourneeBrute->isChecked();
        if (!parametres::ModifierDJBruteBulletin(brute)) return;
        // The setting is already changed here. The question concerns only the absences already
        // recorded, and answering No leaves their values as they are.
        if (AbsencesNombre() > 0 && QuestionMotifs(TraduireCle("EcnParametreGrilleAppliqueModeCalculAbsence"))) {
            AbsencesRecalculerDJBulletin(brute);
            FichierBaseDonnees.MarquerBaseModifiee();
        }
    };
    QObject::connect(RBDemiJourneeBrute, &QRadioButton::clicked, page, demiJournee);
    QObject::connect(RBDemiJourneeCalculee, &QRadioButton::clicked, page, demiJournee);
    // Unlike clicked, toggled is also emitted when the program calls setChecked, hence the guard
    // in these handlers.
    QObject::connect(CBReglementAbsenceAuto, &QCheckBox::toggled, page, [this](bool on) {
        if (!remplissage_) parametres::ModifierReglementAbsenceAuto(on);
    });
    QObject::connect(CBAfficherAppelsNonFaits, &QCheckBox::toggled, page, [this](bool on) {
        if (!remplissage_) parametres::ModifierVisibiliteAppelsNonFaits(on);
    });
    QObject::connect(CBArchiverCourriers, &QCheckBox::toggled, page, [this](bool on) {
        // This option goes to Configuration, not to the base settings the neighbouring boxes
        // modify.
        if (!remplissage_) Configuration.ArchiverCourriers = on ? 1 : 0;
    });
    QObject::connect(CBFiliere, &QCheckBox::toggled, page, [this](bool on) {
        if (!remplissage_) parametres::ModifierActiviteFiliere(on);
    });
    // Entrée quitte le champ, qui s'écrit en le quittant
    QObject::connect(OVCDureeRetardDefaut, &QLineEdit::returnPressed, page, [this] { OVCDureeRetardDefaut->clearFocus(); });
    // Leaving the field triggers the write, with or without Enter, since Enter just removes the
    // focus.
    QObject::connect(OVCDureeRetardDefaut, &QLineEdit::editingFinished, page, [this] {
        if (remplissage_) return;
        const std::string texte = OVCDureeRetardDefaut->text().toStdString();
        int32_t minutes = 0;
        const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), minutes);
        // An empty, unreadable or out-of-range text is not saved, and RemplirOptions puts the
        // stored duration back: 720 is accepted, 721 is not.
        if (texte.empty() || r.ec != std::errc() || minutes < 0 || minutes > 720) {
            RemplirOptions();
            return;
        }
        parametres::ModifierDureeRetardDefaut(minutes);
    });
    RemplirOptions();
}

// Reloads the controls from the stored settings, then applies the rights. Also serves to undo a
// wrong entry in the duration field.
void TPagesMotifs::RemplirOptions() {
    remplissage_ = true;
    RBDemiJourneeBrute->setChecked(DJBruteBulletin());
    RBDemiJourneeCalculee->setChecked(!DJBruteBulletin());
    CBReglementAbsenceAuto->setChecked(ReglementAbsenceAuto());
    CBAfficherAppelsNonFaits->setChecked(VisibiliteAppelsNonFaits());
    CBFiliere->setChecked(ActiviteFiliere());
    CBArchiverCourriers->setChecked(Configuration.ArchiverCourriers != 0);
    OVCDureeRetardDefaut->setText(QString::number(DureeRetardDefaut()));
    // Must be reset before returning, otherwise the handlers would ignore the user's changes.
    remplissage_ = false;
    // les réglages de toute la base sont à l'administrateur, les retards à qui saisit les absences
    const bool administrateur = EstAdministrateurEnModification();
    for (QWidget* w : std::initializer_list<QWidget*>{RBDemiJourneeBrute, RBDemiJourneeCalculee, CBReglementAbsenceAuto,
                                                      CBAfficherAppelsNonFaits, CBArchiverCourriers, CBFiliere})
        w->setEnabled(administrateur);
    GroupeSaisie->findChild<QLabel*>("LabelDemiJournees")->setEnabled(administrateur);
    // Visibility depends on being administrator, enabling on being in modification mode as well:
    // an administrator who is only consulting sees these controls greyed.
    CBAfficherAppelsNonFaits->setVisible(EstAdministrateur());
    GroupeFilieres->setVisible(EstAdministrateur());
    // Same entry condition as in Modifiable, but without the right to create motifs. Read-only
    // rather than disabled, so the duration stays readable.
    OVCDureeRetardDefaut->setReadOnly(
        !(EstAdministrateurEnModification() || (AutoriseSaisieAbsencesEnModification() && EstHorsModeEnseignant())));
}

} // namespace tvl
