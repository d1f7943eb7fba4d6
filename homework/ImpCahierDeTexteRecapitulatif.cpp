// The notebook recap's printout: the recap's rows built for the subjects printed, their entry rows
// turned into printed rows under the page header, dates kept with what follows them; the screen's
// own rows are not touched.
#include "homework/ImpCahierDeTexteRecapitulatif.h"

#include <algorithm>

#include "controls/RegistreCoquille.h"
#include "foundation/DateHeure.h"
#include "homework/EtatCahierDeTexte.h"
#include "homework/ImpCahierCommun.h"
#include "homework/ListeDesMatieresRecap.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "objectdb/Traduction.h"
#include <QSignalBlocker>

#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "print/engine/VclQrBande.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "objectdb/TableauIndices.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kNomImpRecapCdT = "FicheImpCdTRecapitulatif";

// A target number of 0 means no class or group, and gives an empty name without any lookup.
std::string NomCibleImpRecapCdT(const CibleRecapCahierDeTexte& cible) {
    std::string t;
    if (cible.Numero == 0) return t;
    if (cible.Groupes) GroupeDonnerNomDe(cible.Numero, t);
    else LireNomClasse(cible.Numero, t);
    return RognerImpRecapCdT(t);
}

// The labels of the entry's files (or links), its works' included, joined by ", ": each document
// once, in the order of the links.
std::string LibellesDocumentsCahierImpRecapCdT(uint32_t cahier, uint32_t travail, uint8_t nature) {
    // A work number other than 0 lists that work's documents alone; with 0 the list comes from the
    // entry itself.
    TTableauIndices liens;
    if (travail) TravailAFaireListerDocuments(travail, liens, 0);
    else CahierDeTexteListerDocuments(cahier, liens);
    std::vector<uint32_t> documents;
    // The index list counts from 1, its last element included. Searching what was already kept
    // preserves the order of the links: 7, 3, 7 gives 7, 3, where sorting first would give 3, 7.
    for (int32_t i = 1; i <= liens.NombreElements(); ++i)
        if (std::find(documents.begin(), documents.end(), uint32_t(liens[i])) == documents.end()) documents.push_back(uint32_t(liens[i]));
    return LibellesDocumentsImpRecapCdT(documents, nature);
}

// Each row kind picks its own texts: content uses Texte3 across the second and third columns,
// while a work puts its text in Texte2 and its due label in Texte3. The second column of a work
// row serves either the due label or the icon, so the label is limited to rows without an icon.
FamilleImpRecapCdT FamilleImpCdTRecapitulatif() {
    using enum ChampImpRecapCdT;
    return {kNomImpRecapCdT,
            "impCahierDeTexteRecapitulatif",
            "EstUneMatiereParPage",
            "EcnImpCdTRecapitulatifTitreFenetre",
            "EcnImpCdTRecapitulatifTitreDocument",
            {40, 100, 400},
            {{kImpRecapCdTJour, 1, Texte1, 3, true, fsBold | fsUnderline},
             {kImpRecapCdTCours, 1, Texte1},
             {kImpRecapCdTCours, 2, Texte3, 3, false, fsBold},
             {kImpRecapCdTContenu, 1, Icone},
             {kImpRecapCdTContenu, 2, Texte3, 3},
             // a work's row holds its text, or its documents beside the text of its first row
             {kImpRecapCdTTravail, 2, Texte3, 0, false, fsBold | fsItalic, 0, QuandImpRecapCdT::LigneSansIcone},
             {kImpRecapCdTTravail, 2, Icone},
             {kImpRecapCdTTravail, 3, Texte2}}};
}

} // namespace

TFicheImpCdTRecapitulatif::TFicheImpCdTRecapitulatif(QWidget* owner) : TFicheImpCdTRecapitulatif(DemandeImpRecapCdT{}, owner) {}

// The list of the period's subjects is built once here, after the base class has received the
// request, and then serves the error test, the count shown and the "all subjects" choice.
TFicheImpCdTRecapitulatif::TFicheImpCdTRecapitulatif(DemandeImpRecapCdT demande, QWidget* owner)
    : TFicheImpCdTRecapFamille(owner, FamilleImpCdTRecapitulatif(), std::move(demande)) {
    CheckBoxUnePageParMatiere = CheckBoxUneParPage;
    const PeriodeDates& dates = Demande.PeriodeRecap.Dates;
    for (const MatiereListeRecap& m : ListerMatieresRecap(Cible(), dates.Debut, dates.Fin, Demande.OptionsRecap)) periode_.push_back(m.Matiere);
    // Either no class or group, or no subject over the period, leaves nothing to print.
    if (Demande.Numero == 0 || periode_.empty()) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
}

TFicheImpCdTRecapitulatif::~TFicheImpCdTRecapitulatif() = default;

void TFicheImpCdTRecapitulatif::PreparerRessources(TQRVCLImprimante& p) {
    p.AfficherRessourceExtraction(false);
    // With no subject selected in the picker, that choice is unticked and disabled and "all" is
    // ticked instead; otherwise the radio could lead to an empty list, for which ConstruireLignes
    // prints nothing.
    if (Demande.Matieres.empty()) {
        p.CocherRessourceSelection(false);
        p.ActiverRessourceSelection(false);
        p.CocherRessourceTout(true);
    }
}

// The two counts are the sizes of the very vectors that MatieresAImprimer returns, so the number
// shown is the number of subjects asked for, duplicates included.
void TFicheImpCdTRecapitulatif::DefinirRessources(TQRVCLImprimante& p) {
    // the subjects selected in the picker, and those of the period
    p.DefinirLibelleSelection(TraduireCle("EcnImpCdTRecapitulatifMatieresSelectionnees"));
    p.DefinirLibelleTout(TraduireCle("EcnImpCdTRecapitulatifToutesLesMatieres"));
    p.DefinirNombreSelection(int32_t(Demande.Matieres.size()), true);
    p.DefinirNombreTout(int32_t(periode_.size()), true);
}

std::vector<uint32_t> TFicheImpCdTRecapitulatif::MatieresAImprimer(bool selection) const {
    return selection ? Demande.Matieres : periode_;
}

void TFicheImpCdTRecapitulatif::Remplir(uint32_t parPage) {
    // Every choice other than the selection prints all the subjects of the period.
    ConstruireLignes(parPage, MatieresAImprimer(RessourceCochee(*QRVCLImprimante1) == TRessourceImpression::Selection));
}

// ---- the rows --------------------------------------------------------------------------------------

void TFicheImpCdTRecapitulatif::ConstruireLignes(uint32_t parPage, const std::vector<uint32_t>& matieres) {
    if (!Lignes().Existe() || matieres.empty()) return;
    const bool uneParPage = UneParPage();
    const CibleRecapCahierDeTexte cible = Cible();
    const std::string base = TraduireCle(cible.Groupes ? "EcnAffCahierTexteTitrePourGroupe" : "EcnAffCahierTexteTitrePourClasse") + " " +
                             NomCibleImpRecapCdT(cible);
    // the rows of those subjects with the request's options over its period
    const auto construire = [this, &cible](std::vector<uint32_t> m) {
        // The lambda works on its own copy, so the caller's order is kept for the page loop.
        // Sorting comes first because std::unique only removes neighbours that are equal: 9, 4, 9
        // becomes 4, 9, 9 and then 4, 9.
        std::sort(m.begin(), m.end());
        m.erase(std::unique(m.begin(), m.end()), m.end());
        return LignesRecapCahierDeTexte({cible, std::move(m), Demande.OptionsRecap, Demande.PeriodeRecap, Demande.MesuresRecap});
    };
    // All the subjects go through one build here, so their entries share the day headings instead
    // of forming one block per subject.
    if (!uneParPage) {
        Commencer(parPage, base);
        LignesDuRecap(construire(matieres), false);
    } else {
        for (uint32_t m : matieres) {
            // Commencer is called for each subject because the title names it.
            Commencer(parPage, base + " " + TraduireCle("EcnImpCdTRecapitulatifEn") + " " + RognerImpRecapCdT(LireLibelleMatiere(m)));
            // Counted after Commencer and before the rows, so the comparison below sees only what
            // this subject added. A subject without rows leaves the count unchanged and its page
            // is not completed, which avoids a blank page.
            const uint32_t avant = Lignes().Nombre();
            LignesDuRecap(construire({m}), true);
            if (Lignes().Nombre() != avant) CompleterPage();
        }
    }
}

void TFicheImpCdTRecapitulatif::LignesDuRecap(const std::vector<LigneRecapCahierDeTexte>& rangs, bool uneParPage) {
    // Leaving before the header is what lets the caller recognise an empty subject by its row
    // count.
    if (rangs.empty()) return;
    const std::vector<double> l = Largeurs();
    // Read once, so every entry of this run follows the same two choices.
    const bool pieces = CheckBoxAvecPiecesJointes->isChecked(), sites = CheckBoxAvecSitesInternet->isChecked();
    // rows of an entry's attached items: the files, then the links, each list's first row marked
    const auto documents = [&](uint32_t cahier, uint32_t travail, uint8_t genre, double largeur) {
        // The order of this array is the printed order, files before links, and each kind depends
        // on its own check box.
        const std::pair<bool, uint8_t> listes[] = {{pieces, kNatureDocumentFichier}, {sites, kNatureDocumentLien}};
        for (const auto& [oui, nature] : listes) {
            if (!oui) continue;
            const std::string t = LibellesDocumentsCahierImpRecapCdT(cahier, travail, nature);
            // Without this test an empty list would still give one blank line with an icon, since
            // wrapping an empty text returns one empty line.
            if (t.empty()) continue;
            const uint8_t icone = nature == kNatureDocumentFichier ? kImpRecapCdTIconeFichier : kImpRecapCdTIconeLien;
            const std::vector<std::string> lignes = CouperTexteImpCahier(QRVCLReport1, t, largeur);
            // Every wrapped line receives the icon's kind, but only the first one is flagged as
            // the start of the list. The text goes to the position its row kind draws from, the
            // third for content and the second for a work.
            for (size_t i = 0; i < lignes.size(); ++i) {
                PageNeuveSiBesoin();
                if (genre == kImpRecapCdTContenu) Ajouter(genre, {{}, {}, lignes[i]}, icone, i == 0);
                else Ajouter(genre, {{}, lignes[i]}, icone, i == 0);
            }
        }
    };
    EnTete(false);
    // Stands for "no day printed yet", so the first entry kept opens a day heading.
    double jour = -1;
    for (const LigneRecapCahierDeTexte& ligne : rangs) {
        // The screen's headings and its lesson rows are passed over; the day headings are made
        // again from the dates.
        if (ligne.GenreEntete != kEnteteRecapAucun || ligne.LigneCours) continue;
        if (ligne.Date != jour) {
            jour = ligne.Date;
            GarderAvecLaSuite();
            // The formatted day is given a capital, for instance "lundi 3 mars" becomes "Lundi 3
            // mars".
            Ajouter(kImpRecapCdTJour, {MajusculeInitialeImpCahier(FormaterDateHeure("dddd d mmmm", TDateTime(jour)))});
            CompleterLigne();
        }
        PageNeuveSiBesoin();
        std::string t = RognerImpRecapCdT(CategorieLigneRecap(ligne));
        // Subjects are mixed when they share the pages, so each entry must name its own. With
        // "Maths", "Cours" and the title "Suites" the result is "Maths - Cours : Suites"; with one
        // subject a page it is "Cours : Suites".
        if (!uneParPage) {
            const std::string matiere = RognerImpRecapCdT(LireLibelleMatiere(ligne.Matiere));
            t = t.empty() ? matiere : matiere + " - " + t;
        }
        // Empty both when the row has no entry and when the entry cannot be read; the code below
        // treats the two cases alike.
        const auto cahier = ligne.Cahier ? LireEnregistrement<CahierDeTexte>(ligne.Cahier) : std::nullopt;
        // The separator is added only after some text, so a title standing alone does not start
        // with a colon.
        if (!t.empty()) t += " : ";
        if (cahier) t += RognerImpRecapCdT(cahier->Titre.Texte());
        // Keeps at most the first five characters of the label; a shorter one passes whole.
        Ajouter(kImpRecapCdTCours, {LibelleCoursLigneRecap(ligne, false, false).substr(0, 5), {}, t});
        std::string contenu;
        // An entry that exists without content leaves the text empty and prints no content line,
        // whereas a missing entry prints the standard "not filled in" text.
        if (cahier && cahier->Contenu) RecupererTexteChaine(cahier->Contenu, contenu);
        else if (!cahier) LireTexteCahierNonRempli(contenu);
        // an empty content has no line, as in an edit box
        if (!contenu.empty())
            for (const std::string& x : CouperTexteImpCahier(QRVCLReport1, contenu, l[1] + l[2])) {
                // Tested before each wrapped line and not once per entry, so a long content can
                // continue on the next page.
                PageNeuveSiBesoin();
                Ajouter(kImpRecapCdTContenu, {{}, {}, x});
            }
        if (cahier) {
            // The entry's own documents use the full content width, the declared 100 and 400 added
            // together, like the text above them.
            documents(ligne.Cahier, 0, kImpRecapCdTContenu, l[1] + l[2]);
            // Restarts with each entry, so its first dated work shows the due date even when the
            // previous entry ended on the same one.
            double echeance = -1;
            for (uint32_t w : CahierDeTexteListerTravaux(ligne.Cahier)) {
                const auto travail = LireEnregistrement<TravailAFaire>(w);
                // A work that cannot be read is skipped whole, and the due date remembered stays
                // that of the work before it.
                if (!travail) continue;
                const std::string texte = RognerImpRecapCdT(travail->Libelle.Texte());
                // An empty text must give no line at all, while the wrapping function would return
                // one blank line.
                const std::vector<std::string> lignes = texte.empty() ? std::vector<std::string>{} : CouperTexteImpCahier(QRVCLReport1, texte, l[2]);
                for (size_t k = 0; k < lignes.size(); ++k) {
                    PageNeuveSiBesoin();
                    std::string pourLe;
                    // The due label goes on the first line of a work and only when the date
                    // changes. Three works with text due on 45010, 45010 and 45012 show it on the
                    // first and third. A date of 0 never gives a label.
                    if (k == 0 && travail->DateEcheance != echeance && travail->DateEcheance > 0)
                        pourLe = TraduireCle("EcnImpCdTRecapitulatifPourLe") + " " + FormaterDateHeure("d mmmm", TDateTime(travail->DateEcheance)) + " :";
                    Ajouter(kImpRecapCdTTravail, {{}, lignes[k], pourLe});
                }
                echeance = travail->DateEcheance;
                // A work's documents come right after its text, at the narrower width of the third
                // column, because the second holds their icon.
                documents(ligne.Cahier, w, kImpRecapCdTTravail, l[2]);
            }
        }
        // Closes the entry after its works and documents, so the next entry or day heading starts
        // on a fresh row.
        CompleterLigne();
    }
}

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpCahierDeTexteRecapitulatif() {
    // Makes the launcher available to the print command under this name.
    RegistreCoquille().AjouterRepondeurImpression("ImpCahierDeTexteRecapitulatif", LancerImpCdTRecapitulatif);
}

// Uses the name given in the family description, which is how the form to close is found.
void FinaliserImpCahierDeTexteRecapitulatif() {
    FermerImpRecapCdT(kNomImpRecapCdT);
}

} // namespace tvl
