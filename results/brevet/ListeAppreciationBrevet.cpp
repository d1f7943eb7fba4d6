/*
 * Builds and serves the rows of one class and discipline from a single global context, shared by
 * the builder, the sort and the cell texts. A build reads the rows, decides for each whether it
 * can be edited, cuts its text into lines, then sorts the whole list. The context has to be put in
 * force first, otherwise a build does nothing. Readers then fetch rows by position and ask for
 * their texts one cell at a time.
 */
#include "results/brevet/ListeAppreciationBrevet.h"

#include <algorithm>
#include <limits>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "foundation/ValeursNotes.h"
#include "objectdb/Traduction.h"
#include "people/ListeMetaMatiere.h"
#include "people/ListesRessources.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

ContexteAppreciationBrevet ContexteAppreciationsBrevet;
bool ContexteAppreciationBrevetEnVigueur = false;
uint32_t ColonneTriAppreciationBrevet = 1;

void AppreciationBrevetLibererLignes() {
    ContexteAppreciationsBrevet.Lignes.clear();
    ContexteAppreciationsBrevet.Construite = false;
}

void AppreciationBrevetCreerLignes() {
    AppreciationBrevetLibererLignes();
    // Set even though the list is still empty, which tells a built list without rows from one that
    // was not built.
    ContexteAppreciationsBrevet.Construite = true;
}

void AppreciationBrevetDefinirContexte() {
    // Starting from a default context drops the rows, class and average left by an earlier
    // showing.
    ContexteAppreciationsBrevet = ContexteAppreciationBrevet();
    ContexteAppreciationBrevetEnVigueur = true;
}

void AppreciationBrevetEffacerContexte() {
    AppreciationBrevetLibererLignes();
    ContexteAppreciationsBrevet = ContexteAppreciationBrevet();
    ContexteAppreciationBrevetEnVigueur = false;
}

bool AppreciationBrevetEditable(const LigneAppreciationBrevet& l, uint32_t classe) {
    const AdministrationPourEcrans& a = AdministrationEcrans;
    // With a teacher connected, teaching the row is enough; otherwise he needs both the general
    // right and to be the class's main teacher. With no teacher connected the general right
    // decides alone.
    if (ProfesseurConnecte != 0)
        return l.EnseigneParProfesseur ||
               (a.AutoriseSaisieAppreciationsBrevet() && ProfesseurEstProfPrincipalDeClasse(ProfesseurConnecte, classe));
    return a.AutoriseSaisieAppreciationsBrevet();
}

uint32_t AppreciationBrevetDecouperTexte(LigneEcranAppreciationBrevet& l, uint32_t minimum, DecoupageListeAppreciationBrevet decouper) {
    l.Lignes.clear();
    if (l.Editable && l.Donnees.AvecAppreciation && !l.Donnees.Texte.empty()) {
        if (decouper) l.Lignes = decouper(l.Donnees.Texte);
        else l.Lignes = {l.Donnees.Texte};
    }
    // The count can exceed the lines stored: a read-only row has no lines but still counts the
    // minimum. With a minimum of 1, a text cut into 3 lines gives 3 and an empty one gives 1.
    return std::max<uint32_t>(minimum, uint32_t(l.Lignes.size()));
}

uint32_t AppreciationBrevetCleTri(const LigneEcranAppreciationBrevet& l) {
    switch (ColonneTriAppreciationBrevet) {
    case 1: return l.Donnees.PositionEleve;
    case 2: return l.Donnees.PositionExamen;
    case 3: return NoteCleTriDecroissante(l.Donnees.Moyenne);
    // An unknown column gives every row the same key, so the order falls back on the pupil number
    // alone.
    default: return uint32_t(std::numeric_limits<int32_t>::max());
    }
}

void AppreciationBrevetAppliquerTri() {
    std::vector<LigneEcranAppreciationBrevet>& lignes = ContexteAppreciationsBrevet.Lignes;
    // Keys are recomputed from the current column at each call, so a change of
    // ColonneTriAppreciationBrevet needs only this call, not a rebuild.
    for (LigneEcranAppreciationBrevet& l : lignes) l.CleTri = AppreciationBrevetCleTri(l);
    // equal keys keep the pupils' record order
    std::stable_sort(lignes.begin(), lignes.end(), [](const LigneEcranAppreciationBrevet& a, const LigneEcranAppreciationBrevet& b) {
        return a.CleTri != b.CleTri ? a.CleTri < b.CleTri : a.Donnees.Eleve < b.Donnees.Eleve;
    });
}

void ConstruireListeAppreciationBrevet(uint32_t classe, uint32_t discipline, DecoupageListeAppreciationBrevet decouper) {
    if (!ContexteAppreciationBrevetEnVigueur) return;
    AppreciationBrevetCreerLignes();
    ContexteAppreciationBrevet& c = ContexteAppreciationsBrevet;
    ListeAppreciationsBrevet liste = LignesAppreciationsBrevet(classe, discipline, ProfesseurConnecte);
    c.Classe = liste.Classe;
    c.Niveau = liste.Niveau;
    c.Reserve = 0;
    c.Discipline = liste.Discipline;
    c.MoyenneClasse = liste.MoyenneClasse;
    for (LigneAppreciationBrevet& d : liste.Lignes) {
        LigneEcranAppreciationBrevet l;
        // The order of these steps matters: the right to edit is read from the moved data, and the
        // cut reads Editable. The source row is not used again after the move.
        l.Donnees = std::move(d);
        l.Editable = AppreciationBrevetEditable(l.Donnees, classe);
        l.NombreLignes = AppreciationBrevetDecouperTexte(l, 1, decouper);
        c.Lignes.push_back(std::move(l));
    }
    AppreciationBrevetAppliquerTri();
}

uint32_t AppreciationBrevetNombreLignes() { return uint32_t(ContexteAppreciationsBrevet.Lignes.size()); }

LigneEcranAppreciationBrevet* AppreciationBrevetLigne(int n) {
    std::vector<LigneEcranAppreciationBrevet>& l = ContexteAppreciationsBrevet.Lignes;
    // With 3 rows, 1 to 3 give indexes 0 to 2, while 0 and 4 give null. The pointer goes into the
    // vector: after a sort it may show another row, and after a rebuild it is no longer valid.
    return n >= 1 && size_t(n) <= l.size() ? &l[size_t(n - 1)] : nullptr;
}

std::string AppreciationBrevetTexteEleve(const LigneEcranAppreciationBrevet& l) {
    std::string nom;
    if (l.Donnees.Eleve != 0) FormaterNomEleve(l.Donnees.Eleve, 4, nom);
    return nom;
}

std::string AppreciationBrevetTexteSerie(const LigneEcranAppreciationBrevet& l) {
    return l.Donnees.Examen != 0 ? LibelleExamenScolaire(l.Donnees.Examen) : std::string();
}

std::string AppreciationBrevetTexteSerieLongue(const LigneEcranAppreciationBrevet& l) {
    const auto e = l.Donnees.Examen != 0 ? LireEnregistrement<ExamenScolaire>(l.Donnees.Examen) : std::nullopt;
    // A series whose record cannot be read gives an empty text too, without the translated prefix.
    return e ? TraduireCle("TvlExamenScolaireSerie") + " " + e->NomLong.Texte() : std::string();
}

std::string AppreciationBrevetTexteMoyenne(const LigneEcranAppreciationBrevet& l) { return NoteEnTexte(l.Donnees.Moyenne, false, false); }

std::string AppreciationBrevetTexteMoyenneClasse() { return NoteEnTexte(ContexteAppreciationsBrevet.MoyenneClasse, false, false); }

std::string AppreciationBrevetTexteLigne(const LigneEcranAppreciationBrevet& l, uint32_t i) {
    return i >= 1 && i <= l.Lignes.size() ? l.Lignes[i - 1] : std::string();
}

} // namespace tvl
