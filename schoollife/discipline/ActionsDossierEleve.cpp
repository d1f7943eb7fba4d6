// The actions of the pupil-file view on one row. The records go through their tables' operations,
// which carry the cascades: a punishment, sanction or communication takes its items with it, and a
// file left empty by its punishment's or sanction's departure goes too.
#include "schoollife/discipline/ActionsDossierEleve.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "controls/VclDialogue.h"
#include "controls/VclGrille.h"
#include "controls/VclSaisie.h"
#include "dialogs/EntreesSelection.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "schoollife/discipline/CreationDossier.h"
#include "schoollife/discipline/VueDossierEleve.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

namespace {

using namespace vcl;

// Lengths allowed for a guardian's name and for a comment. Each serves twice: as the limit of the
// entry and as the cut made before saving.
constexpr int kLongueurNomActionsDossierEleve = 20;
constexpr int kLongueurCommentaireActionsDossierEleve = 50;

uint32_t PositionActionsDossierEleve(TVyxCustomList* liste, int row) {
    // Turns a grid row into a position counted from 1 below the fixed rows: with one fixed row,
    // row 1 is position 1. A header row gives 0, which LigneActionsDossierEleve reads as no row.
    const int p = row - liste->FixedRows() + 1;
    return p >= 1 ? uint32_t(p) : 0;
}

std::optional<LigneDossier> LigneActionsDossierEleve(uint32_t position) {
    if (position == 0)
        return std::nullopt;
    return LigneDossierALaPosition(position);
}

void EcrireLigneActionsDossierEleve(uint32_t position, const LigneDossier& ligne) {
    // Updates the view's own copy of the row. The handlers call this after the store has accepted
    // a change, so that the list shows it without being rebuilt.
    EcrireLigneDossierALaPosition(position, ligne);
}

void RepeindreActionsDossierEleve() {
    // Does nothing when the view's form does not exist.
    if (TFicheAffichageInfosEleveDossier* f = FicheDossiersEleve())
        f->ListeDossierEleve->Invalidate();
}

// The item row's communication, changed and saved; false when it cannot be read or the store refuses.
template <class Changer>
bool ModifierCommunicationActionsDossierEleve(const LigneDossier& ligne, Changer&& changer) {
    // The row holds the number of the file's item, and the item holds the number of the
    // communication, hence two reads. The kind is checked on the stored item because
    // Enregistrement can point to a record of another table, such as a punishment or a sanction.
    const auto element = LireEnregistrement<ElementDossier>(ligne.NumeroElement);
    if (!element || element->Genre != kElementCommunication)
        return false;
    std::optional<Communication> c = LireEnregistrement<Communication>(element->Enregistrement);
    if (!c)
        return false;
    // The change is made on a copy read just now, so the fields the caller does not touch keep
    // their stored values. Nothing is stored until the next call.
    changer(*c);
    return CommunicationModifierDe(element->Enregistrement, *c);
}

std::string CouperActionsDossierEleve(std::string texte, int longueur) {
    // Only shortens: without the test, resize would pad a shorter text with null characters.
    if (texte.size() > size_t(longueur))
        texte.resize(size_t(longueur));
    return texte;
}

// The guardian's name typed in the cell, from the row's.
std::optional<std::string> SaisirNomActionsDossierEleve(TVyxCustomList* liste, int col, int row,
                                                        TypeToucheDeValidation& touche,
                                                        const std::string& depart) {
    // The entry works on a copy, and an abandoned one gives nullopt, which the callers take as
    // "change nothing".
    std::string texte = depart;
    const TRect r = liste->CalculerRectangleCellule(col, row);
    if (!SaisirTexteDansRectangle(liste->Controle(), r, kLongueurNomActionsDossierEleve, false, true,
                                  TesterToucheEntree, touche, texte, true))
        return std::nullopt;
    return CouperActionsDossierEleve(texte, kLongueurNomActionsDossierEleve);
}

// The pupil's guardians' names, first then second when there is one; nothing without a guardians record.
std::optional<std::vector<std::string>> ResponsablesActionsDossierEleve(uint32_t eleve) {
    // The number 0 means no pupil and is not looked up. Each nullopt here sends
    // ChoisirResponsableActionsDossierEleve straight to free typing instead of a list.
    const auto fiche = eleve ? LireEnregistrement<Eleve>(eleve) : std::nullopt;
    if (!fiche || fiche->Responsables == 0)
        return std::nullopt;
    const auto responsables = LireEnregistrement<Responsables>(fiche->Responsables);
    if (!responsables)
        return std::nullopt;
    std::vector<std::string> noms;
    // Ranks count from 1 while the array counts from 0, so rank 2 is tested on R[1]. The first
    // guardian is listed without such a test.
    for (uint32_t rang = 1; rang <= 2; ++rang) {
        if (rang == 2 && responsables->R[1].Nom.Texte().empty())
            break;
        std::string nom;
        FormaterNomResponsableDe(fiche->Responsables, rang, false, nom);
        noms.push_back(nom);
    }
    return noms;
}

std::optional<std::string> ChoisirResponsableActionsDossierEleve(TVyxCustomList* liste, int col, int row,
                                                                 TypeToucheDeValidation& touche,
                                                                 const LigneDossier& ligne) {
    // The row does not give the pupil directly; it is reached through the file the row belongs to.
    // An unreadable file gives pupil 0, and so free typing.
    const auto dossier = LireEnregistrement<Dossier>(ligne.NumeroDossier);
    const auto noms = ResponsablesActionsDossierEleve(dossier ? dossier->Eleve : 0);
    if (!noms)
        return SaisirNomActionsDossierEleve(liste, col, row, touche, ligne.RespEleve.Texte());
    std::vector<std::string> lignes = {TraduireCle("EcnAffInfosEleveDossierTexteLibre")};
    lignes.insert(lignes.end(), noms->begin(), noms->end());
    if (!SelectionnerTexte(liste->Controle(), TraduireCle("EcnAffInfosEleveDossierRespEleve"), lignes))
        return std::nullopt;
    const std::vector<int> choisies = LignesChoisies();
    // Chosen lines are numbered from 1, and 0 stands for an empty choice, which is dropped by the
    // range test below.
    const int rang = choisies.empty() ? 0 : choisies.front();
    if (rang == 1)
        return SaisirNomActionsDossierEleve(liste, col, row, touche, ligne.RespEleve.Texte());
    if (rang < 2 || size_t(rang) > lignes.size())
        return std::nullopt;
    // Rank 2 reads lignes[1], the first guardian. The name is cut to the length allowed for typed
    // ones, so both ways give the same kind of value.
    return CouperActionsDossierEleve(lignes[size_t(rang - 1)], kLongueurNomActionsDossierEleve);
}

// Tells the shared editing function which cell was opened, and so which field of the communication
// changes.
enum class CelluleActionsDossierEleve { Date, Agent, Responsable, Commentaire };

// Common path of the four editable columns. After the permission and row checks, each case asks
// for a value, saves it through ModifierCommunicationActionsDossierEleve and then brings the list
// up to date. An abandoned entry or a refused save returns before the displayed row is touched.
void EditerCommunicationActionsDossierEleve(CelluleActionsDossierEleve cellule, TVyxCustomList* liste,
                                            int col, int row, TypeToucheDeValidation& touche,
                                            bool& continuer) {
    // Set before the first exit, so that whichever way the function ends, the list does not carry
    // on by itself.
    continuer = false;
    if (!ModificationDossiersElevePermise())
        return;
    const uint32_t position = PositionActionsDossierEleve(liste, row);
    auto ligne = LigneActionsDossierEleve(position);
    if (!ligne)
        return;
    // On a file's own row, these columns open the editing of the whole file instead of a cell.
    if (ligne->EstDossier) {
        ModifierDossierLigne();
        return;
    }
    // Rows for absences, punishments and the other kinds are not editable in these columns.
    if (ligne->Genre != kElementCommunication)
        return;
    switch (cellule) {
    case CelluleActionsDossierEleve::Date: {
        double date = ligne->DateCommunication;
        const TRect r = liste->CalculerRectangleCellule(col, row);
        if (!SaisirDateDansRectangle(liste->Controle(), r, true, 0, 0, true, TesterToucheEntree, touche,
                                     date))
            return;
        // the contact's time of day stays: only its day is chosen here
        const double heure = ligne->DateCommunication - std::floor(ligne->DateCommunication);
        // Joins the chosen day to the stored time: a contact at 45000.625 (15:00) moved to day
        // 45003 becomes 45003.625.
        const double nouvelle = std::floor(date) + heure;
        if (!ModifierCommunicationActionsDossierEleve(*ligne, [&](Communication& c) { c.Date = nouvelle; }))
            return;
        // The row keeps both the date value and its text, so the two are changed together.
        // Updating just the text would make the next edit start from the old date.
        ligne->DateCommunication = nouvelle;
        ligne->Dates.Affecter(DateEnTexteCourt(TDateTime(nouvelle)));
        EcrireLigneActionsDossierEleve(position, *ligne);
        RepeindreActionsDossierEleve();
        return;
    }
    case CelluleActionsDossierEleve::Agent: {
        if (!SelectionnerPersonnel(liste->Controle(), false))
            return;
        const std::vector<uint32_t> choix = ElementsChoisis();
        // The communication has a single agent, so an empty choice or several people change
        // nothing.
        if (choix.size() != 1)
            return;
        if (ModifierCommunicationActionsDossierEleve(*ligne,
                                                     [&](Communication& c) { c.Agent = choix.front(); }))
            RepeindreActionsDossierEleve();
        // The row's text for this column is not rewritten here as in the other cases; the list is
        // refreshed instead, even after a refused save.
        ActualiserListeDossiers();
        return;
    }
    case CelluleActionsDossierEleve::Responsable: {
        const auto nom = ChoisirResponsableActionsDossierEleve(liste, col, row, touche, *ligne);
        // The order of the tests matters: the name is read inside the change, so it must be known
        // to be present first.
        if (!nom || !ModifierCommunicationActionsDossierEleve(
                        *ligne, [&](Communication& c) { c.Nom.Affecter(*nom); }))
            return;
        ligne->RespEleve.Affecter(*nom);
        EcrireLigneActionsDossierEleve(position, *ligne);
        RepeindreActionsDossierEleve();
        return;
    }
    case CelluleActionsDossierEleve::Commentaire: {
        // The entry starts from the row's comment, and the same cut text goes both to the store
        // and to the row, which keeps them identical.
        std::string texte = ligne->CommentaireElement.Texte();
        const TRect r = liste->CalculerRectangleCellule(col, row);
        if (!SaisirTexteDansRectangle(liste->Controle(), r, kLongueurCommentaireActionsDossierEleve, false,
                                      true, TesterToucheEntree, touche, texte, true))
            return;
        texte = CouperActionsDossierEleve(texte, kLongueurCommentaireActionsDossierEleve);
        if (!ModifierCommunicationActionsDossierEleve(*ligne,
                                                      [&](Communication& c) { c.Texte.Affecter(texte); }))
            return;
        ligne->CommentaireElement.Affecter(texte);
        EcrireLigneActionsDossierEleve(position, *ligne);
        RepeindreActionsDossierEleve();
        return;
    }
    }
}

std::string T_ActionsDossier(const char* cle) {
    return TraduireCle(cle);
}
std::string Minuscule_ActionsDossier(const char* cle) {
    // In lower case because these labels stand inside a sentence, after a word such as the
    // translated "this".
    return win::LowerCase1252(TraduireCle(cle));
}

// The question to ask about an item, together with what a "yes" will do. Building both in one
// place keeps the wording and the action in step. An answer built from its text alone keeps the
// default, Enlever, which takes the item out of the file without calling for the deletion of the
// record behind it.
struct ReponseElementActionsDossierEleve {
    std::string Texte;
    enum Action { Enlever, SupprimerPunition, SupprimerSanction, SupprimerCommunication } Yes = Enlever;
};

ReponseElementActionsDossierEleve QuestionElementActionsDossierEleve(const LigneDossier& ligne) {
    using Q = ReponseElementActionsDossierEleve;
    const std::string debut = T_ActionsDossier("EcnAffInfosEleveDossierVoulezVousEnlever") + " ";
    const std::string duDossier = T_ActionsDossier("EcnAffInfosEleveDossierDuDossier");
    // The kind comes from the stored item when it can be read, and from the displayed row
    // otherwise, so a question can be made even for an item that has gone.
    const auto element = LireEnregistrement<ElementDossier>(ligne.NumeroElement);
    const uint8_t genre = element ? element->Genre : ligne.Genre;
    switch (genre) {
    case kElementAbsence:
        return {debut + T_ActionsDossier("EcnAffInfosEleveDossierCette") + " " +
                Minuscule_ActionsDossier("EcnAffInfosEleveDossierAbsence") + " " + duDossier + " ?"};
    case kElementRetard:
        return {debut + T_ActionsDossier("EcnAffInfosEleveDossierCe") + " " +
                Minuscule_ActionsDossier("EcnAffInfosEleveDossierRetard") + " " + duDossier + " ?"};
    case kElementDispense:
        return {debut + T_ActionsDossier("EcnAffInfosEleveDossierCette") + " " +
                Minuscule_ActionsDossier("EcnAffInfosEleveDossierDispense") + " " + duDossier + " ?"};
    case kElementSanction:
        // For a sanction or a communication, "yes" deletes the record itself and not just its
        // place in the file.
        return {T_ActionsDossier("EcnAffInfosEleveDossierVoulezVousSupprimerSanction"), Q::SupprimerSanction};
    case kElementCommunication:
        return {debut + T_ActionsDossier("EcnAffInfosEleveDossierCette") + " " +
                    Minuscule_ActionsDossier("EcnAffInfosEleveDossierCorrespondance") + " " + duDossier + "?",
                Q::SupprimerCommunication};
    case kElementPunition: {
        const auto punition = element ? LireEnregistrement<Punition>(element->Enregistrement) : std::nullopt;
        // The kind of the punishment's nature picks its words. An unreadable punishment is treated
        // as kGenrePunitionAutre.
        const uint8_t nature = punition ? NaturePunitionGenreDe(punition->Nature) : kGenrePunitionAutre;
        // One line for each of the kinds 0 to 3, in their numeric order: the word for "this" that
        // agrees with the noun, then the noun. Kind 1, for example, takes the second line. A kind
        // of 4 or more is not looked up and gets the general question.
        static constexpr const char* kMots[4][2] = {
            {"EcnAffInfosEleveDossierCette", "EcnAffInfosEleveDossierExclusion"},
            {"EcnAffInfosEleveDossierCette", "EcnAffInfosEleveDossierRetenue"},
            {"EcnAffInfosEleveDossierCette", "EcnAffInfosEleveDossierDossierTIG"},
            {"EcnAffInfosEleveDossierCe", "EcnAffInfosEleveDossierDossierDevoir"}};
        std::string texte =
            nature < 4 ? debut + T_ActionsDossier(kMots[nature][0]) + " " +
                             Minuscule_ActionsDossier(kMots[nature][1]) + " " + duDossier
                       : T_ActionsDossier("EcnAffInfosEleveDossierVoulezVousSupprimerElementDossier");
        // When the punishment's object is one that opens a file, the question carries a warning
        // and "yes" deletes the punishment. For the others, "yes" just takes the item out of the
        // file.
        if (punition && ObjetDossierOuvreDossier(punition->ObjetDossier))
            return {texte + " ?" + "\r\r" +
                        T_ActionsDossier("EcnAffInfosEleveDossierAvertissementSuppressionPunitionNecessitantC"
                                         "reationDUnDossier"),
                    Q::SupprimerPunition};
        return {texte + " ?"};
    }
    default:
        return {T_ActionsDossier("EcnAffInfosEleveDossierVoulezVousSupprimerElementDossier") + " " +
                ligne.Nature.Texte() + "?" + " " + duDossier + " ?"};
    }
}

std::string QuestionDossierActionsDossierEleve(const LigneDossier& ligne) {
    std::string texte = T_ActionsDossier("EcnAffInfosEleveDossierVoulezVousSupprimerDossier") + " " +
                        ligne.Titre.Texte() + "?";
    // A file that can no longer be read gets the plain question, with no warning about what is
    // tied to it.
    if (!LireEnregistrement<Dossier>(ligne.NumeroDossier))
        return texte;
    // The warning about a sanction comes first and ends the search: a file holding both a sanction
    // and linked punishments shows that warning alone.
    if (DossierContientSanctionDe(ligne.NumeroDossier))
        return texte + "\r\r" + T_ActionsDossier("EcnAffInfosEleveDossierAvertissementSuppressionSanction");
    // No linked punishment adds nothing to the question, one gives the singular sentence without a
    // number, and more give the plural with the count, such as 3.
    const uint32_t n = DossierCompterPunitionsLieesDe(ligne.NumeroDossier);
    const std::string avertissement =
        "\r\r" + T_ActionsDossier("EcnAffInfosEleveDossierAvertissementSuppression") + " ";
    // The literals below are split after \xE9 because a hexadecimal escape takes in every hex
    // digit that follows: joined, the next "e" would become part of the escape.
    if (n == 1)
        texte += avertissement +
                 T_ActionsDossier("EcnAffInfosEleveDossierDeLaPunitionLi\xE9"
                                  "e") +
                 " " + T_ActionsDossier("EcnAffInfosEleveDossierACeDossier");
    else if (n > 1)
        texte += avertissement + T_ActionsDossier("EcnAffInfosEleveDossierDes") + " " + std::to_string(n) +
                 " " +
                 T_ActionsDossier("EcnAffInfosEleveDossierPunitionsLi\xE9"
                                  "es") +
                 " " + T_ActionsDossier("EcnAffInfosEleveDossierACeDossier");
    return texte;
}

} // namespace

// Gives the list the function to call when a cell of the named column is edited. An empty result
// means the column has no editing of its own here.
TEditionColonne EditionColonneDossierEleve(const std::string& colonne) {
    // the first column's, on the creation row, makes a new file
    if (colonne == "ColNomElement")
        return [](TVyxCustomList* l, int, int, TypeToucheDeValidation&, bool& continuer) {
            // On an existing row this column does nothing; the state bit of the list tells that
            // the creation row is being edited.
            continuer = false;
            if (l->EtatSaisie & esCreation) NouveauDossierDepuisListe();
        };
    if (colonne == "ColDate")
        return ModifierDateCommunication;
    if (colonne == "ColRespAdm")
        return ModifierRespAdmCommunication;
    if (colonne == "ColRespEleve")
        return ModifierRespEleveCommunication;
    if (colonne == "ColCommentaire")
        return ModifierCommentaireCommunication;
    if (colonne == "ColWeb")
        return BasculerPublicationLigne;
    return {};
}

// This function and the three after it have the signature that TEditionColonne expects, so
// EditionColonneDossierEleve can return them directly. They differ just in the cell they name.
void ModifierDateCommunication(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche,
                               bool& continuer) {
    EditerCommunicationActionsDossierEleve(CelluleActionsDossierEleve::Date, liste, col, row, touche,
                                           continuer);
}

void ModifierRespAdmCommunication(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche,
                                  bool& continuer) {
    EditerCommunicationActionsDossierEleve(CelluleActionsDossierEleve::Agent, liste, col, row, touche,
                                           continuer);
}

void ModifierRespEleveCommunication(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche,
                                    bool& continuer) {
    EditerCommunicationActionsDossierEleve(CelluleActionsDossierEleve::Responsable, liste, col, row, touche,
                                           continuer);
}

void ModifierCommentaireCommunication(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche,
                                      bool& continuer) {
    EditerCommunicationActionsDossierEleve(CelluleActionsDossierEleve::Commentaire, liste, col, row, touche,
                                           continuer);
}

// Flips the publication mark by reading the stored value and writing its opposite, so an outdated
// row on screen cannot set it the wrong way. False when the record cannot be read or the change is
// refused.
bool BasculerPublicationLigneDossier(const LigneDossier& ligne) {
    // A file and an item each carry their own mark, in different tables, and the type of row
    // decides which is flipped.
    if (ligne.EstDossier) {
        const auto d = LireEnregistrement<Dossier>(ligne.NumeroDossier);
        return d && DossierModifierWebDe(ligne.NumeroDossier, d->Web ? 0 : 1, true);
    }
    const auto e = LireEnregistrement<ElementDossier>(ligne.NumeroElement);
    return e && ElementDossierModifierWebDe(ligne.NumeroElement, e->Web ? 0 : 1);
}

void BasculerPublicationLigne(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    if (!ModificationDossiersElevePermise())
        return;
    const auto ligne = LigneActionsDossierEleve(PositionActionsDossierEleve(liste, row));
    if (!ligne)
        return;
    // The result is not needed: the refresh that follows shows the stored state whether or not the
    // change was accepted.
    BasculerPublicationLigneDossier(*ligne);
    ActualiserListeDossiers();
}

bool ListeDossierEleveSurRequeteSuppression() {
    // The request is always granted at this stage. The permission, the selection and the
    // confirmation are dealt with in ListeDossierEleveSurSuppression.
    return true;
}

std::string QuestionSuppressionLigneDossier(const LigneDossier& ligne) {
    // For an item, the text comes from the same function that SupprimerLigneDossier asks for the
    // action.
    return ligne.EstDossier ? QuestionDossierActionsDossierEleve(ligne)
                            : QuestionElementActionsDossierEleve(ligne).Texte;
}

// Deletes without asking: the caller must have obtained the confirmation and checked the
// permission.
void SupprimerLigneDossier(const LigneDossier& ligne) {
    if (ligne.EstDossier) {
        DossiersSupprimerParNumero(ligne.NumeroDossier);
        return;
    }
    using Q = ReponseElementActionsDossierEleve;
    // The item is read before anything is deleted, because it holds the number of the punishment,
    // sanction or communication behind it. If it has already gone, nothing is done.
    const auto element = LireEnregistrement<ElementDossier>(ligne.NumeroElement);
    if (!element)
        return;
    // The action is worked out again from the row rather than passed along by the caller. It uses
    // the same rules as the question, so a punishment whose question carried the warning is
    // deleted here as a record.
    switch (QuestionElementActionsDossierEleve(ligne).Yes) {
    case Q::SupprimerPunition:
        PunitionsSupprimerParNumero(element->Enregistrement);
        return;
    case Q::SupprimerSanction:
        SanctionsSupprimerParNumero(element->Enregistrement);
        return;
    case Q::SupprimerCommunication:
        CommunicationsSupprimerParNumero(element->Enregistrement);
        return;
    case Q::Enlever:
        // Takes the item's own number, unlike the three cases above, which take the number of the
        // record it points to.
        ElementsDossierSupprimerParNumero(ligne.NumeroElement);
        return;
    }
}

void ListeDossierEleveSurSuppression() {
    TFicheAffichageInfosEleveDossier* f = FicheDossiersEleve();
    // The permission is checked before the question, so a user without it is not asked to confirm
    // something that would not be done.
    if (!f || !ModificationDossiersElevePermise())
        return;
    auto* l = f->ListeDossierEleve;
    if (l->NombreLignesSelectionnees() == 0)
        return;
    // The first selected line alone is handled, even when several are selected. Its number is used
    // directly as a position, without the conversion applied to grid rows.
    const auto ligne = LigneActionsDossierEleve(uint32_t(l->LigneSelectionnee(1)));
    if (!ligne)
        return;
    // Anything but a clear "yes" leaves the file untouched.
    if (AfficherMessage(true, QuestionSuppressionLigneDossier(*ligne), "", gmConfirmation, mbOui | mbNon) !=
        mrYes)
        return;
    SupprimerLigneDossier(*ligne);
    // Comes after the deletion, which can take away more than the selected row through the tables'
    // cascades.
    ActualiserDossiersEleve();
}

// Plugs this code into the view through its shared set of actions. Until this has run, the view
// does not have these functions for editing, deleting or opening a file.
void InitialiserActionsDossierEleve() {
    ActionsVueDossierEleve& a = ActionsDossiersEleve();
    a.EditionColonne = EditionColonneDossierEleve;
    a.RequeteSuppression = ListeDossierEleveSurRequeteSuppression;
    a.Suppression = ListeDossierEleveSurSuppression;
    a.ModifierDossier = ModifierDossierLigne;
}

// Puts the whole set back to its empty state, so that the view no longer holds any of these
// functions.
void FinaliserActionsDossierEleve() { ActionsDossiersEleve() = {}; }

} // namespace tvl
