/*
 * Turns pupil files and their items into a flat list of display rows held in memory, and counts
 * the events of pupils beside it. A build empties the list, walks the files of each pupil, keeps
 * those that are extracted and within the dates, and adds a row for the file, then rows for its
 * items when it is expanded. Rows stay where they were added; a separate list of indices, sorted
 * again on demand, gives the display order that positions refer to. Counting works on whichever
 * pupil is current, so the totals and class averages make each pupil current in turn. The rows,
 * order, counters, colours and criteria are shared by all callers.
 */
#include "schoollife/discipline/LignesDossier.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/PanelEleves.h"
#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlActeursDossier.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

namespace {

// Kept apart from CouleursDossier, which can be changed, so that InitialiserLignesDossier can put
// the starting colours back.
constexpr std::array<uint32_t, 11> kCouleursDossierDepart = {0x00B3DEF5, 0x00FFDEDA, 0x0099FFCC, 0x003399FF, 0x003333FF, 0x00FFFFCC,
                                                             0x00B8D2B4, 0x003333CC, 0x00339933, 0x00CC6633, 0x003366CC};
// The orders whose positions the rows carry.
constexpr uint32_t kIndexNomsElevesLignesDossier = 2, kIndexExtraitsLignesDossier = 4, kIndexParDossierLignesDossier = 2;

// The rows in the order they were added, and their display order by (pupil, file, item), ties in the
// order added; made again at its next reading after a row is added.
std::vector<LigneDossier> lignesDossier;
// While this is false the two functions that add rows do nothing, so CreerLignesDossier must come
// before them.
bool lignesDossierCreees = false;
// Indices are sorted instead of the rows, so an index kept during a walk, such as DerniereLigne,
// still names the same row after a sort.
std::vector<size_t> ordreLignesDossier;
// Must be cleared by whatever adds, rewrites or empties rows; otherwise positions would be read
// through an outdated order.
bool ordreLignesDossierAJour = false;

// Sorts only when the order is out of date, so a series of additions costs one sort at the next
// reading. Rows with keys (3,7,12), (3,7,0) and (3,5,0) are shown as (3,5,0), (3,7,0), (3,7,12):
// the 0 of a file row puts it ahead of its items.
const std::vector<size_t>& OrdreLignesDossier() {
    if (ordreLignesDossierAJour) return ordreLignesDossier;
    ordreLignesDossier.resize(lignesDossier.size());
    for (size_t i = 0; i < ordreLignesDossier.size(); ++i) ordreLignesDossier[i] = i;
    std::stable_sort(ordreLignesDossier.begin(), ordreLignesDossier.end(), [](size_t a, size_t b) {
        const LigneDossier& x = lignesDossier[a];
        const LigneDossier& y = lignesDossier[b];
        if (x.CleEleve != y.CleEleve) return x.CleEleve < y.CleEleve;
        if (x.CleDossier != y.CleDossier) return x.CleDossier < y.CleDossier;
        return x.CleElement < y.CleElement;
    });
    ordreLignesDossierAJour = true;
    return ordreLignesDossier;
}

// The row at a display position (from 1), as its index in the order added; none past the rows.
std::optional<size_t> IndiceLigneDossier(uint32_t position) {
    const std::vector<size_t>& ordre = OrdreLignesDossier();
    // Zero is refused before the subtraction below, which would wrap around on an unsigned number.
    if (position == 0 || position > ordre.size()) return std::nullopt;
    return ordre[position - 1];
}

// The position is read once, when the row is made; a later change in the index reaches the rows
// only when they are built again.
int32_t PositionLignesDossier(const TUniteTable& unite, uint32_t numero, uint32_t index) {
    return int32_t(PositionDansIndex(unite, numero, index));
}

std::string JourMoisLignesDossier(double date) { return FormaterDateHeure("dd/mm", TDateTime(date)); }
// A date that is not there keeps its place in the column.
constexpr const char* kDateAbsenteLignesDossier = "          ";
// Zero and negative dates count as absent.
std::string DateCourteLignesDossier(double date) { return date > 0 ? DateEnTexteCourt(TDateTime(date)) : kDateAbsenteLignesDossier; }

// Gives an empty text for agent 0 and for a number that no longer has an agent.
std::string CivileNomPrenomAgent(uint32_t agent) {
    std::string texte;
    if (agent && AgentExiste(agent)) FormaterNomAgent(agent, 2, true, false, texte);
    return texte;
}

// Each pair of carriage return and line feed becomes one space, so a comment fits on one line.
// Every pass shortens the text and creates no new pair, so the loop ends. A lone return or line
// feed is kept.
std::string SansRetoursLignesDossier(std::string texte) {
    for (size_t p; (p = texte.find("\r\n")) != std::string::npos;) texte.replace(p, 2, " ");
    return texte;
}

// What the walk over a file's items carries: the file row whose keys its items copy, and the last
// item row added, whose closing mark moves to the next one.
struct ElementsLignesDossier {
    // A copy and not a reference, because adding item rows can move the whole row list in memory.
    LigneDossier Dossier;
    // An index for the same reason; empty until the first item row is added.
    std::optional<size_t> DerniereLigne;
};

void AjouterLigneElementDossier(ElementsLignesDossier& e, uint32_t numero);

// The file row must already have its number and keys, since the items copy them. Items are added
// in the order ElementsDuDossier gives, and the last one that gets a row ends up with the closing
// mark.
void AjouterElementsDossier(const LigneDossier& dossier) {
    ElementsLignesDossier e{dossier, std::nullopt};
    for (uint32_t numero : ElementsDuDossier(dossier.NumeroDossier)) AjouterLigneElementDossier(e, numero);
}

// The item's texts from the record it refers to; a record that is not there leaves them empty and
// its dates blank.
void RemplirLigneElementDossier(const ElementDossier& element, LigneDossier& l) {
    // Indexed directly by the kind: AjouterLigneElementDossier has already turned away kinds from
    // kNombreGenresElementDossier up.
    static constexpr const char* kCodes[] = {"A", "R", "D", "P", "S", "C"};
    l.CodeGenre.Affecter(kCodes[element.Genre]);
    l.Dates.Affecter(kDateAbsenteLignesDossier);
    switch (element.Genre) {
    // Absences, lateness and exemptions take their label from the kind, before the record is read,
    // so it shows even if the record is gone. The other three kinds take it from the record.
    case kElementAbsence:
        l.Nature.Affecter(TraduireCle("EcnAffInfosEleveDossierAbsence"));
        if (const auto a = LireEnregistrement<Absence>(element.Enregistrement)) {
            // An absence from 3 to 5 October reads "Du 03/10 au 05/10"; while it is still open,
            // only "Du 03/10".
            std::string dates = "Du " + JourMoisLignesDossier(ConvertirPlaceEnDate(a->PlaceDebut));
            // an absence still open has no last day yet
            if (a->PlaceFin != kPlaceOuverte) dates += " au " + JourMoisLignesDossier(ConvertirPlaceEnDate(a->PlaceFin));
            l.Dates.Affecter(dates);
        }
        break;
    case kElementRetard:
        l.Nature.Affecter(TraduireCle("EcnAffInfosEleveDossierRetard"));
        if (const auto r = LireEnregistrement<Retard>(element.Enregistrement))
            l.Dates.Affecter(JourMoisLignesDossier(ConvertirPlaceEnDate(r->Place)));
        break;
    case kElementDispense:
        l.Nature.Affecter(TraduireCle("EcnAffInfosEleveDossierDispense"));
        if (const auto d = LireEnregistrement<Dispense>(element.Enregistrement))
            l.Dates.Affecter("du " + DateCourteLignesDossier(d->Debut) + " au " + DateCourteLignesDossier(d->Fin));
        break;
    case kElementPunition:
        if (const auto p = LireEnregistrement<Punition>(element.Enregistrement)) {
            if (const auto n = LireEnregistrement<NaturePunition>(p->Nature)) l.Nature.Affecter(n->Nom.Texte());
            l.Dates.Affecter("le " + DateCourteLignesDossier(p->DateDemande));
            l.CommentaireElement.Affecter(SansRetoursLignesDossier(p->CommentaireDemande.Texte()));
            // A teacher who asked for the punishment comes before an agent; the agent is looked at
            // only when no teacher is set.
            if (p->ProfesseurDemandeur)
                l.RespAdministratif.Affecter(FormaterNomPrenomProfesseur(p->ProfesseurDemandeur, true, true));
            else
                l.RespAdministratif.Affecter(CivileNomPrenomAgent(p->AgentDemandeur));
        }
        break;
    case kElementSanction:
        if (const auto s = LireEnregistrement<Sanction>(element.Enregistrement)) {
            if (const auto n = LireEnregistrement<NatureSanction>(s->Nature)) l.Nature.Affecter(n->Libelle.Texte());
            l.Dates.Affecter("le " + DateCourteLignesDossier(s->Date));
            l.CommentaireElement.Affecter(SansRetoursLignesDossier(s->Commentaire.Texte()));
            l.RespAdministratif.Affecter(CivileNomPrenomAgent(s->Demandeur));
        }
        break;
    case kElementCommunication:
        if (const auto c = LireEnregistrement<Communication>(element.Enregistrement)) {
            // Read for letters too, because the direction of the contact below depends on it.
            const auto type = LireEnregistrement<ActionDeSuivi>(c->ActionSuivi);
            if (c->CourrierEnvoye) {
                // a letter's communication is named after its letter's template
                const auto lettre = LireEnregistrement<CourrierEnvoye>(c->CourrierEnvoye);
                // With no letter, no template number or no template record, the nature stays
                // empty; the label of the follow-up action does not replace it.
                if (const auto m = lettre && lettre->LettreType ? LireEnregistrement<LettreType>(lettre->LettreType) : std::nullopt)
                    l.Nature.Affecter(m->Libelle.Texte());
                // Set for letters only; on other communications it stays 0.
                l.TypeCommunication = c->ActionSuivi;
            } else if (type) {
                l.Nature.Affecter(type->Libelle.Texte());
            }
            // Needs a follow-up action that was read and is not a sending one; if the action is
            // missing, the contact does not count as received.
            l.Reception = type && !type->Envoi;
            l.DateCommunication = c->Date;
            l.Dates.Affecter(DateCourteLignesDossier(c->Date));
            l.RespAdministratif.Affecter(CivileNomPrenomAgent(c->Agent));
            l.RespEleve.Affecter(c->Nom.Texte());
            l.CommentaireElement.Affecter(SansRetoursLignesDossier(c->Texte.Texte()));
        }
        break;
    default:
        break;
    }
}

// Builds two texts from the same records: a short one with place and victim, and a detailed one
// that starts with the agent and also names the witness.
void AjouterFichierContexte(const Dossier& d, LigneDossier& l) {
    std::string detaille;
    if (d.Agent && AgentExiste(d.Agent)) NomAgent(d.Agent, detaille);
    // Files of category 2 show the agent alone, and their short context stays empty.
    if (d.Categorie == 2) {
        l.ContexteDetaille.Affecter(detaille);
        return;
    }
    std::string contexte;
    // The separator goes in only when something is already there, so a file without an agent does
    // not start with a dash.
    const auto ajouterDetaille = [&](const char* cle, const std::string& libelle) {
        if (!detaille.empty()) detaille += " - ";
        detaille += TraduireCle(cle) + " : " + libelle;
    };
    if (const auto lieu = LireEnregistrement<LieuDossier>(d.Lieu)) {
        // The label takes 8 characters and the name at most 48, so 56 of the 80 declared for
        // Contexte, which leaves 24 for the victim. The detailed text gets the whole name.
        contexte = " Lieu : " + lieu->Nom.Texte().substr(0, 48);
        ajouterDetaille("EcnAffInfosEleveDossierLieu", lieu->Nom.Texte());
    }
    if (const auto victime = LireEnregistrement<ActeurDossier>(d.Victime)) {
        contexte += " Victime : " + victime->Nom.Texte();
        ajouterDetaille("EcnAffInfosEleveDossierActeur", victime->Nom.Texte());
    }
    if (const auto temoin = LireEnregistrement<ActeurDossier>(d.Temoin)) ajouterDetaille("EcnAffInfosEleveDossierTemoin", temoin->Nom.Texte());
    l.Contexte.Affecter(contexte);
    l.ContexteDetaille.Affecter(detaille);
}

// Both bounds are included. With an end of 45000, a file dated 45000.75 is brought down to 45000
// and passes.
bool PasseDatesLignesDossier(const ContexteLignesDossier& c, double date) {
    if (!c.Debut && !c.Fin) return true;
    // A single bound is not an open range: it refuses every file.
    if (!c.Debut || !c.Fin) return false;
    // a file's time of day does not take it out of its last day
    const double jour = std::floor(date);
    return *c.Debut <= jour && jour <= *c.Fin;
}

// Returns the index in the order added, not a display position. It stays valid until the list is
// emptied.
size_t InsererLigneDossier(const LigneDossier& l) {
    lignesDossier.push_back(l);
    ordreLignesDossierAJour = false;
    return lignesDossier.size() - 1;
}

double PremierJourAnneeLignesDossier() { return std::floor(LireCalendrier().PremierJour); }

// Absences are stored by place, so the days are first turned into a range of places. A start that
// cannot be converted becomes place 0.
int32_t CompterAbsencesAnneeEleveCourant(double debut, double fin) {
    uint32_t de = 0, a = 0;
    if (!EssayerConvertirDateEnPlace(debut, de)) de = 0;
    // The last place of the range is the one just before the day after the end: if that day gives
    // place 480, the range stops at 479. If it cannot be converted, the range runs up to just
    // under the open mark. Place 0 is caught here because taking 1 from it would wrap around.
    if (!EssayerConvertirDateEnPlace(fin + 1, a) || a == 0) a = kPlaceOuverte - 1;
    else a -= 1;
    int32_t n = 0;
    EleveParcourirAbsencesEntrePlaces(
        [](void* p) {
            // The lambda captures nothing, so the counter reaches it as an untyped pointer, which
            // must keep pointing to an int32_t.
            ++*static_cast<int32_t*>(p);
            return false;
        },
        &n, de, a);
    return n;
}

// The six counts of the current pupil over the year.
std::array<int32_t, kNombreCompteursDossier> CompterEleveCourantLignesDossier() {
    // Both ends are included, so adding 364 covers 365 days.
    const double debut = PremierJourAnneeLignesDossier(), fin = debut + 364;
    // Only absences and lateness are given the dates. The order of the six values must stay that
    // of the labels in TexteNombreEvenements, which share the same index.
    return {CompterAbsencesAnneeEleveCourant(debut, fin), int32_t(EleveCompterRetards(debut, fin)), int32_t(EleveCompterDispenses()),
            int32_t(EleveNombrePunitions()), int32_t(EleveNombreSanctions()), CompterCommunicationsEleveCourant()};
}

// The averages are zeroed first, so each early return leaves them at 0 and not at those of an
// earlier class.
void CalculerMoyennesClasseLignesDossier(uint32_t classe) {
    MoyennesEvenementsClasse.fill(0);
    if (classe == 0 || !UniteEleves().Table()) return;
    const double debut = PremierJourAnneeLignesDossier();
    const std::vector<uint32_t> eleves = ElevesDeClasseEntreDates(classe, debut, debut + 364);
    std::array<int64_t, kNombreCompteursDossier> totaux{};
    int32_t comptes = 0;
    for (size_t i = 0; i < eleves.size(); ++i) {
        // A pupil listed several times in a row is counted once. Only the neighbour is compared,
        // so this relies on repeats being next to each other.
        if (i > 0 && eleves[i] == eleves[i - 1]) continue;
        // The counting functions read the current pupil, hence the switch for each one. The
        // divisor grows inside the lambda, so it matches the pupils really counted.
        SurEleve(eleves[i], [&] {
            const auto c = CompterEleveCourantLignesDossier();
            for (int k = 0; k < kNombreCompteursDossier; ++k) totaux[size_t(k)] += c[size_t(k)];
            ++comptes;
        });
    }
    if (comptes == 0) return;
    // Whole division drops the fraction: 7 absences over 3 pupils give 2.
    for (int k = 0; k < kNombreCompteursDossier; ++k) MoyennesEvenementsClasse[size_t(k)] = int32_t(totaux[size_t(k)] / comptes);
}

} // namespace

std::array<uint32_t, 11> CouleursDossier = kCouleursDossierDepart;
std::array<int32_t, kNombreCompteursDossier> CompteursEvenements{};
std::array<int32_t, kNombreCompteursDossier> MoyennesEvenementsClasse{};
CriteresExtraction CriteresExtractionDossiers{};

// Categories 0 to 3 fall on entries 7 to 10, so category 2 takes entry 9, 0x00CC6633. Any higher
// category gives 0 instead of reading past the table.
uint32_t CouleurCategorieDossier(uint8_t categorie) {
    return categorie < 4 ? CouleursDossier[size_t(kCouleurDossierCategorie + categorie)] : 0;
}

// Also closes the list: rows are refused until CreerLignesDossier is called again.
void LibererLignesDossier() {
    lignesDossier.clear();
    ordreLignesDossierAJour = false;
    lignesDossierCreees = false;
}

void CreerLignesDossier() {
    LibererLignesDossier();
    lignesDossierCreees = true;
}

namespace {

void AjouterLignesDossier(const ContexteLignesDossier& c, uint32_t numero) {
    if (!lignesDossierCreees) return;
    const std::optional<Dossier> lu = LireEnregistrement<Dossier>(numero);
    // A file that cannot be read, lies outside the dates or is not extracted gets no row, and
    // neither do its items.
    if (!lu || !PasseDatesLignesDossier(c, lu->Date) || !lu->Extrait) return;
    const Dossier& d = *lu;
    // Starts from zeros, which leaves NumeroElement and CleElement at the 0 that marks a file row.
    LigneDossier l{};
    l.NumeroDossier = numero;
    l.EstDossier = 1;
    l.Publie = d.Web;
    l.PositionEleve = PositionLignesDossier(UniteEleves(), d.Eleve, kIndexNomsElevesLignesDossier);
    l.Categorie = d.Categorie;
    l.CouleurCategorie = CouleurCategorieDossier(d.Categorie);
    std::string titre;
    if (c.AvecNomEleve && d.Eleve) {
        FormaterNomEleve(d.Eleve, 2, titre);
        titre += " - ";
    }
    if (const auto o = LireEnregistrement<ObjetDossier>(d.Objet)) titre += o->Libelle.Texte();
    titre += " - " + FormaterDateHeure("dd/mm/yy", TDateTime(d.Date));
    l.Titre.Affecter(titre);
    AjouterFichierContexte(d, l);
    l.Commentaire.Affecter(d.Commentaire.Texte());
    l.Deploye = d.Deplie;
    // Using the position in name order as the first key is what shows the pupils by name, whatever
    // order they were given in.
    l.CleEleve = l.PositionEleve;
    l.CleDossier = PositionLignesDossier(UniteDossiers(), numero, kIndexExtraitsLignesDossier);
    // Worked out for collapsed files too, so a view can tell that there are items behind one.
    l.AElements = !ElementsDuDossier(numero).empty();
    InsererLigneDossier(l);
    // Expanding every file adds the items but leaves Deploye as saved, since the stored flag is
    // not touched.
    if (d.Deplie || (c.DeployerTout && *c.DeployerTout)) AjouterElementsDossier(l);
}

void AjouterLigneElementDossier(ElementsLignesDossier& e, uint32_t numero) {
    if (!lignesDossierCreees) return;
    const std::optional<ElementDossier> lu = LireEnregistrement<ElementDossier>(numero);
    // an item of the kind "other" has no row: the previous one keeps its closing line
    if (!lu || lu->Genre >= kNombreGenresElementDossier) return;
    const ElementDossier& element = *lu;
    // The previous item gives up its mark before the new row takes it, so only one row of the file
    // carries it. With items A, B and one of kind "other", the mark goes to A, moves to B and
    // stays there.
    if (e.DerniereLigne) lignesDossier[*e.DerniereLigne].DernierElement = 0;
    LigneDossier l{};
    l.NumeroElement = numero;
    RemplirLigneElementDossier(element, l);
    l.Genre = element.Genre;
    l.CouleurGenre = CouleursDossier[element.Genre];
    // The keys of the file are copied so that the sort keeps the item under its file; only
    // CleElement is its own.
    l.CleEleve = e.Dossier.CleEleve;
    l.CleDossier = e.Dossier.CleDossier;
    l.CleElement = PositionLignesDossier(UniteElementsDossier(), numero, kIndexParDossierLignesDossier);
    l.CouleurCategorie = e.Dossier.CouleurCategorie;
    l.NumeroDossier = e.Dossier.NumeroDossier;
    l.PositionEleve = e.Dossier.PositionEleve;
    l.DernierElement = 1;
    l.Publie = element.Web;
    e.DerniereLigne = InsererLigneDossier(l);
}

} // namespace

void ConstruireLignesDossiersEleves(const std::vector<uint32_t>& eleves, const double* debut, const double* fin, bool deployerTout) {
    CreerLignesDossier();
    // If either table is not open, the list stays empty but ready to take rows.
    if (!UniteDossiers().Table() || !UniteElementsDossier().Table()) return;
    // Holds the addresses of this function's own parameters, so it must not be kept after the
    // call.
    const ContexteLignesDossier c{&deployerTout, debut, fin, eleves.size() > 1};
    for (uint32_t eleve : eleves)
        for (uint32_t numero : DossiersDeLEleve(eleve)) AjouterLignesDossier(c, numero);
}

void ConstruireLignesDossiersSelection(double debut, double fin) {
    ConstruireLignesDossiersEleves(ElevesCourants(), &debut, &fin, false);
}

uint32_t LignesDossierNombre() { return uint32_t(lignesDossier.size()); }

// Hands out a copy; changing it has no effect on the list until it goes through
// EcrireLigneDossierALaPosition.
std::optional<LigneDossier> LigneDossierALaPosition(uint32_t position) {
    const std::optional<size_t> i = IndiceLigneDossier(position);
    if (!i) return std::nullopt;
    return lignesDossier[*i];
}

bool EcrireLigneDossierALaPosition(uint32_t position, const LigneDossier& ligne) {
    const std::optional<size_t> i = IndiceLigneDossier(position);
    if (!i) return false;
    lignesDossier[*i] = ligne;
    // The new content may have other keys, so the row may be found at another position afterwards.
    ordreLignesDossierAJour = false;
    return true;
}

bool BasculerDeploiementDossier(uint32_t position) {
    const std::optional<size_t> ligne = IndiceLigneDossier(position);
    if (!ligne) return false;
    // Worked on as a copy, because adding the items below can move the rows in memory.
    LigneDossier l = lignesDossier[*ligne];
    if (!l.EstDossier) return false;
    std::optional<Dossier> d = LireEnregistrement<Dossier>(l.NumeroDossier);
    if (!d) return false;
    d->Deplie = d->Deplie ? 0 : 1;
    // The record is saved before the row is touched: if saving fails, the row still shows the
    // stored state.
    if (!DossierModifierDe(l.NumeroDossier, *d)) return false;
    l.Deploye = d->Deplie;
    // Only Deploye differs and it is not a sort key, so the order needs no refresh here.
    lignesDossier[*ligne] = l;
    if (l.Deploye) AjouterElementsDossier(l);
    return true;
}

// With 9 communications, 4 of them from letters, and 3 letters sent, the result is 9 - 4 + 3 = 8.
int32_t CompterCommunicationsEleveCourant() {
    // a letter's communication stands for the letter, counted once among the letters
    return int32_t(EleveCompterCommunications(false) - EleveCompterCommunications(true) + NombreCourriersEnvoyesEleveCourant());
}

// Everything is zeroed first, so without a current pupil both the counts and the averages read 0.
void CompterEvenementsEleveCourant() {
    CompteursEvenements.fill(0);
    MoyennesEvenementsClasse.fill(0);
    const uint32_t eleve = NumeroEleveCourant();
    if (eleve == 0) return;
    CompteursEvenements = CompterEleveCourantLignesDossier();
    const double debut = PremierJourAnneeLignesDossier();
    CalculerMoyennesClasseLignesDossier(LireClasseEleveEntreDates(eleve, debut, debut + 364));
}

// The counts are added up over the pupils, while the averages stay per pupil of the class. A pupil
// given twice is added twice.
void CompterEvenementsEleves(const std::vector<uint32_t>& eleves) {
    CompteursEvenements.fill(0);
    MoyennesEvenementsClasse.fill(0);
    if (!UniteEleves().Table() || eleves.empty()) return;
    for (uint32_t eleve : eleves)
        SurEleve(eleve, [] {
            const auto c = CompterEleveCourantLignesDossier();
            for (int k = 0; k < kNombreCompteursDossier; ++k) CompteursEvenements[size_t(k)] += c[size_t(k)];
        });
    uint32_t classe = 0;
    // The averages keep their zeros unless all the pupils share one class.
    if (ClasseCommuneDesEleves(classe, eleves)) CalculerMoyennesClasseLignesDossier(classe);
}

std::string TexteNombreEvenements(int genre) {
    static constexpr const char* kSingulier[] = {"EncAffInfosEleveDossierAbsence", "EncAffInfosEleveDossierRetard",
                                                 "EncAffInfosEleveDossierDispense", "EncAffInfosEleveDossierPuntion",
                                                 "EncAffInfosEleveDossierSanction", "EncAffInfosEleveDossierCourrier"};
    static constexpr const char* kPluriel[] = {"EncAffInfosEleveDossierAbsences", "EncAffInfosEleveDossierRetards",
                                               "EncAffInfosEleveDossierDispenses", "EncAffInfosEleveDossierPuntions",
                                               "EncAffInfosEleveDossierSanctions", "EncAffInfosEleveDossierCourriers"};
    // Checked before the counters and both label tables are indexed.
    if (genre < 0 || genre >= kNombreCompteursDossier) return {};
    const int32_t n = CompteursEvenements[size_t(genre)];
    const char* cle = n > 1 ? kPluriel[genre] : kSingulier[genre];
    const std::string libelle = TraduireCle(cle);
    // An empty translation, or one equal to its key, counts as no label: the result is then empty,
    // so a raw key is not shown.
    if (libelle.empty() || libelle == cle) return {};
    return std::to_string(n) + " " + libelle;
}

void ReinitialiserCriteresExtractionDossiers() { CriteresExtractionDossiers = CriteresExtraction{}; }

// Resets colours, counts and criteria but does not touch the rows, which CreerLignesDossier
// prepares.
void InitialiserLignesDossier() {
    CouleursDossier = kCouleursDossierDepart;
    CompteursEvenements.fill(0);
    MoyennesEvenementsClasse.fill(0);
    ReinitialiserCriteresExtractionDossiers();
}

// Leaves colours and counts as they are; InitialiserLignesDossier resets those.
void FinaliserLignesDossier() {
    LibererLignesDossier();
    ReinitialiserCriteresExtractionDossiers();
}

} // namespace tvl
