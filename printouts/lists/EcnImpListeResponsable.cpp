/*
 * Prints the list of guardians, where one stored record holds up to two people. A printed line is
 * therefore identified by a record number together with a rank, 1 or 2, and both are carried from
 * the source rows through Remplir to the drawing of the cell. The table is moved to the record
 * first, then the text is read for that rank. The request captured from the screen supplies the
 * columns and the rows shown, while printing everything rereads the table.
 */
#include "printouts/lists/EcnImpListeResponsable.h"

#include "controls/VclListeTriee.h"
#include "dialogs/ColonnesListes.h"
#include "objectdb/Traduction.h"
#include "people/pupils/guardians/LignesResponsables.h"
#include "people/pupils/guardians/IdentifiantsResponsable.h"
#include "print/engine/VclQrBande.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsEcnImpListeResponsable = "impListeResponsable";
constexpr uint8_t kGenreImpressionResponsables = 14;
// There is no upper bound: DessinerCellule treats every code from 20 up as a box, so a text column
// added after 24 would be drawn as one.
constexpr int kPremiereCaseResponsable = 20;

TFicheImpListe* OuverteEcnImpListeResponsable = nullptr;

// Any non-zero value counts as ticked, not just 1, because the drawing compares the text with "1"
// exactly.
std::string Case(uint8_t valeur) { return valeur ? "1" : "0"; }

} // namespace

// Works on the current record, which the caller must have set. Names, addresses and identifiers go
// through readers that take the rank; the boxes are read straight from the block.
std::string TexteImpListeResponsable(int code, uint32_t rang) {
    // The rank counts from 1 and the array from 0: rank 2 reads R[1], and any other value falls
    // back to R[0].
    const BlocResponsable& b = ResponsablesCourant().R[rang == 2 ? 1 : 0];
    switch (code) {
    case 1: return LireNomResponsable(rang);
    case 2: return LirePrenomsResponsable(rang);
    case 3: return LireAdresse1Responsable(rang);
    case 4: return LireAdresse2Responsable(rang);
    case 5: return LireAdresse3Responsable(rang);
    case 6: return LireAdresse4Responsable(rang);
    case 7: return LireCodePostalResponsable(rang);
    case 8: return LireVilleResponsable(rang);
    case 9: return LirePaysResponsable(rang);
    case 10: return LireTelFixeFormateResponsable(rang);
    case 11: return LireTelPortableFormateResponsable(rang);
    case 12: return LireTelBureauFormateResponsable(rang);
    case 13: return LireEmailResponsable(rang);
    case 14: return LireSituationResponsable(rang);
    case 15: return LireCategorieResponsable(rang);
    case 16: return LireCiviliteResponsable(rang);
    // comme la liste les montre : "*****" et vides pour un professeur connecté
    case 17: return MotDePasseAfficheListeResponsable(rang);
    case 18: return LoginAfficheListeResponsable(rang);
    case 19: return LoginENTAfficheListeResponsable(rang);
    case 20: return Case(b.DestinataireBulletin);
    case 21: return Case(b.DestinataireCourrier);
    case 22: return Case(b.AutorisationEmail);
    case 23: return Case(b.AutEmailProf);
    case 24: return Case(b.AutorisationSMS);
    // An unknown code prints as an empty text rather than failing.
    default: return {};
    }
}

DemandeImpLignes<LigneTriResponsable> DemandeListeResponsables() {
    DemandeImpLignes<LigneTriResponsable> d;
    d.Liste = ListeResponsablesMontree();
    // Sort rows are read only if the screen list has been built; otherwise Montrees keeps its
    // initial state.
    if (d.Liste.Construite) d.Montrees = LignesTriResponsables();
    return d;
}

SourceLignesEcran<LigneTriResponsable> SourceListeResponsables(const DemandeImpLignes<LigneTriResponsable>& demande) {
    SourceLignesEcran<LigneTriResponsable> s = SourceDemande(demande);
    // Ignores the screen's selection and filter: the rows come from the table as it is when the
    // function runs, or none if there is no table.
    s.Tout = [] {
        std::vector<LigneTriResponsable> v;
        TTableStockage* t = UniteResponsables().Table();
        if (!t) return v;
        TPositionSauvee garde(t);
        // The function is run inside this call, so capturing v and t by reference is enough. The
        // current record is fetched again at each step, since the walk moves it.
        ParcourirNumeros(t, [&] {
            const Responsables& r = ResponsablesCourant();
            // A record 40 with two names gives two rows, (40, 1) and (40, 2).
            for (uint32_t rang = 1; rang <= 2; ++rang) {
                const BlocResponsable& b = r.R[rang - 1];
                // An empty name means no guardian at that rank. The ranks are tested separately,
                // so a record with only the second name gives the single row (40, 2).
                if (b.Nom.Longueur)
                    v.push_back({b.Nom.Texte(), b.Prenoms.Texte(), b.Adresse1.Texte(), StockageNumeroRecordCourant(t), rang, {}, {}});
            }
            // False keeps the walk going to the last record.
            return false;
        });
        // Each row carries its name, first names and first address line by now, and sorting waits
        // until both ranks of all records are in.
        TrierLignesResponsables(v);
        return v;
    };
    return s;
}

TFicheImpListeResponsable::TFicheImpListeResponsable(QWidget* owner)
    : TFicheImpListeResponsable(DemandeListeResponsables(), owner) {}

// The request is moved into Demande after the base class is built, so the base constructor can't
// count on it.
TFicheImpListeResponsable::TFicheImpListeResponsable(DemandeImpLignes<LigneTriResponsable> demande, QWidget* owner)
    : TFicheImpListeColonnes(owner, {.Nom = "FicheImpListeResponsable",
                                     .Options = kOptionsEcnImpListeResponsable,
                                     .Genre = kGenreImpressionResponsables,
                                     .Largeur = 628,
                                     .Hauteur = 546,
                                     .CleTitreFenetre = "EcnImpListeResponsableImpressionListeDesResponsables",
                                     .CleEntete = "EcnImpListeResponsableListeDesResponsables",
                                     .CleTitreDocument = "EcnImpListeResponsableTitreDocument",
                                     .Ouverte = &OuverteEcnImpListeResponsable}),
      Demande(std::move(demande)) {
    // Counts named guardians rather than records, in keeping with the name test in the Tout rows.
    if (ResponsablesCompterNommes() == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
}

void TFicheImpListeResponsable::MontrerRessources() {
    QRVCLImprimante1->SetBandeauTitreAffichage(false);
    // The source is rebuilt here and again in Remplir from the same constant request, so counts
    // and lines follow the same rules.
    DefinirNombresLignes(*QRVCLImprimante1, SourceListeResponsables(Demande));
}

std::vector<ColonneEcran> TFicheImpListeResponsable::ColonnesEcran() { return Demande.Liste.Colonnes; }

void TFicheImpListeResponsable::Remplir() {
    for (const LigneTriResponsable& l : LignesAImprimer(SourceListeResponsables(Demande), RessourceCochee(*QRVCLImprimante1))) {
        // The reference is used only until Ajouter; both fields must be set before that call.
        LigneImpListeResponsable& n = lignes_.Nouvelle();
        n.NumeroEnregistrement = l.Responsables;
        // Without the rank, two guardians from the same record would print as the same person.
        n.NumeroResponsable = l.Rang;
        lignes_.Ajouter();
    }
}

void TFicheImpListeResponsable::DessinerCellule(int code, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                                TRect& rect) {
    if (etat.LigneTitre) {
        // The title occupies the first line alone.
        if (ligne == 0) Colonnes->DessinerTitre(b, c, rect, NomColonneGenre(kGenreImpressionResponsables, code));
        return;
    }
    // Without a line read there is no record number to go to, so the cell stays as it is.
    if (!etat.LigneLue || !lignes_.Existe()) return;
    TTableStockage* responsables = UniteResponsables().Table();
    if (!responsables) return;
    TPositionSauvee garde(responsables);
    // Must succeed before the text is read; otherwise the cell would show another family's record.
    if (!StockageAllerAuRecord(responsables, lignes_.Courante().NumeroEnregistrement)) return;
    // The table position gives the record only; which of its two guardians to print comes from the
    // line.
    const uint32_t rang = lignes_.Courante().NumeroResponsable;
    const std::string texte = TexteImpListeResponsable(code, rang);
    // "V" en haut de la cellule, la coche dans le carré de sa hauteur
    if (code >= kPremiereCaseResponsable) return DessinerCaseOuiNon(b, QRVCLReport1, c, rect, texte == "1", DT_CENTER | DT_TOP, 1.0);
    b.DessinerCellule(c, rect, texte, DT_LEFT | DT_VCENTER, 15, clWhite, 0, clBlack, true);
}

bool LancerImpListeResponsable(bool requeteSeule) {
    // The request builder is passed as a function, the same one the default constructor calls.
    return LancerFicheImpListe<TFicheImpListeResponsable>(requeteSeule, DemandeListeResponsables);
}

void InitialiserImpListeResponsable() { InscrireImpressionEcran(kOptionsEcnImpListeResponsable, LancerImpListeResponsable); }

// The key matches the one registered above, and the pointer is the one whose address the
// constructor passed on.
void FinaliserImpListeResponsable() { FermerFicheImpListe(OuverteEcnImpListeResponsable, kOptionsEcnImpListeResponsable); }

} // namespace tvl
