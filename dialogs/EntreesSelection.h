#pragma once
// Les fonctions d'entrée de la fenêtre de sélection : chacune la prépare pour un genre, déclare ses
// colonnes et leurs cellules, décide du choix simple ou multiple et de ce qui est présélectionné,
// l'exécute et répond vrai exactement quand l'utilisateur a validé. L'appelant lit ensuite les lignes
// choisies dans la liste de la fenêtre et dans sa table de travail (ElementsChoisis, ElementsCoches).
// Une fonction d'entrée appelée pendant qu'une autre tient la fenêtre répond faux aussitôt.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tvl {

struct TTableStockage;

// La réponse : les éléments des lignes choisies, dans l'ordre d'affichage ; ceux des lignes cochées.
std::vector<uint32_t> ElementsChoisis();
std::vector<uint32_t> ElementsCoches();
// Les lignes choisies (depuis 1), pour les listes fixes.
std::vector<int> LignesChoisies();

// Après un « Nouveau » : la position (depuis 1) d'un élément dans l'index des libellés de sa table,
// telle que les paramètres généraux la rendent, choisit sa ligne dans la fenêtre montrée ; False
// sans position ou sans cette ligne.
inline constexpr uint32_t kIndexLibellesParametres = 2;
bool ChoisirLigneRendue(TTableStockage* table, int32_t position);

// Personnes et ce qui leur appartient.
bool SelectionnerMatieres(QWidget* ancre, bool avecAucun, bool multiple);
bool SelectionnerDisciplines(QWidget* ancre, bool multiple);
// Une matière d'équivalence (pastille de sa couleur, nom, libellé du brevet ; en rouge celles
// qu'aucune matière n'utilise) : True et son numéro quand l'utilisateur en choisit une.
bool SelectionnerMetaMatiere(QWidget* ancre, uint32_t& metaMatiere);
bool SelectionnerProfesseurs(QWidget* ancre, bool avecAucun, bool multiple, bool coEnseignement, bool sansPreselection);
bool CocherProfesseurs(QWidget* ancre, const std::string& titre, bool toutCochable, bool plusieurs);
// Every current teacher, those of the set ticked: True and the set replaced by the ticked ones when
// the user validates.
bool CocherProfesseursParmi(QWidget* ancre, std::vector<uint32_t>& professeurs);
bool SelectionnerProfesseursPrincipaux(QWidget* ancre);
bool SelectionnerPersonnel(QWidget* ancre, bool pourSanction);
bool SelectionnerResponsables(QWidget* ancre);
bool SelectionnerEntreprise(QWidget* ancre);

// Modèles, objets de vie scolaire, listes fixes.
bool SelectionnerSMSType(QWidget* ancre);
// Une lettre type dont le fichier est là et dont la catégorie est dans l'ensemble (bit c : catégorie c),
// par catégorie puis libellé, après une ligne « aucune » : l'élément choisi est son numéro (0 pour aucune).
bool SelectionnerLettreType(QWidget* ancre, uint32_t categories);
bool SelectionnerRegime(QWidget* ancre);
bool SelectionnerCategorieLettreType(uint8_t genre); // 48 à 54
bool SelectionnerCategorieLettreType48();
bool SelectionnerCategorieLettreType49();
bool SelectionnerCategorieLettreType50();
bool SelectionnerCategorieLettreType51();
bool SelectionnerCategorieLettreType52();
bool SelectionnerCategorieLettreType53();
bool SelectionnerCategorieLettreType54();
bool SelectionnerCategorieInternet(QWidget* ancre);
bool SelectionnerSituation(QWidget* ancre);
// Un motif d'absence (de retard) : pastille de sa couleur, code et libellé, dans l'ordre des
// libellés ; True et son numéro quand l'utilisateur en choisit un.
bool SelectionnerMotifAbsence(QWidget* ancre, uint32_t& motif);
bool SelectionnerMotifRetard(QWidget* ancre, uint32_t& motif);
// Un objet de dossier de la catégorie, après une ligne « aucun » sauf sans `avecAucun` : True et son
// numéro (0 pour aucun).
bool SelectionnerObjetDossier(QWidget* ancre, uint8_t categorie, uint32_t& objet, bool avecAucun = true);
bool SelectionnerDuree(QWidget* ancre);
// Un des textes donnés, dans leur ordre : la ligne choisie est son rang (depuis 1).
bool SelectionnerTexte(QWidget* ancre, const std::string& titre, const std::vector<std::string>& textes);
// Un des cinq genres de punition : la ligne choisie est le genre + 1.
bool SelectionnerGenrePunition(QWidget* ancre);
// Un libellé d'énumération du genre 0 : la ligne choisie est son rang (depuis 1) dans l'ordre des libellés.
bool SelectionnerEnumeration(QWidget* ancre);
// Une place de la journée par son heure de début : la ligne choisie est la place + 1.
bool SelectionnerLibelleHeure(QWidget* ancre);
bool SelectionnerModeDevoirFacultatif(QWidget* ancre);
bool SelectionnerEvolution(QWidget* ancre, std::string& texte);
bool SelectionnerCategorieAppreciation(QWidget* ancre);

// Examens et orientation.
bool SelectionnerNiveauASSR(QWidget* ancre);
bool SelectionnerNiveauB2I(QWidget* ancre);
bool SelectionnerEvaluationNiveauA2(QWidget* ancre);
bool SelectionnerEvaluationB2I(QWidget* ancre);
bool SelectionnerAvisBrevet(QWidget* ancre);
bool SelectionnerReponseConseil();
// Les choix de l'orientation, dans leurs listes de référence ; chacun rend l'élément choisi (0 pour la
// ligne « aucune ») sur Valider. Les orientations liées au niveau, les spécialités de l'orientation, les
// options de la spécialité, les établissements d'accueil de l'orientation qui donnent la spécialité (ou
// son option) ; avec un seul élève, la case de la fenêtre restreint ceux-ci aux établissements qui
// enseignent sa LV1.
bool SelectionnerOrientation(QWidget* ancre, uint32_t niveau, uint32_t& orientation);
bool SelectionnerSpecialite(uint32_t orientation, uint32_t& specialite);
bool SelectionnerOption(QWidget* ancre, uint32_t specialite, uint32_t& option);
bool SelectionnerEtablissement(QWidget* ancre, uint32_t orientation, uint32_t specialite, uint32_t option, bool unSeulEleve,
                               uint32_t lv1, uint32_t& etablissement);
bool SelectionnerFiliere();
// Une série de brevet sous l'en-tête de son nom, après la ligne « aucune » : True et l'examen choisi
// (0 pour aucune) sur Valider.
bool SelectionnerSerieBrevet(uint32_t& serie);
// La langue choisie du brevet : une des matières de langue vivante ; la ligne choisie est la matière.
bool SelectionnerLangueA2(QWidget* ancre);

// La correspondance d'un élément importé de l'emploi du temps (genre 0 matière, 1 professeur, 2 classe,
// 3 groupe) : la ligne « aucun » d'abord, puis les éléments de la base ; la ligne de l'enregistrement que
// `proposer` rend (lu une fois la fenêtre préparée) est choisie d'avance. Annuler marque l'élément sans
// correspondant. True sur Valider.
bool SelectionnerCorrespondance(QWidget* ancre, uint8_t genre, const std::function<uint32_t()>& proposer);

// Classes, groupes, niveaux.
bool SelectionnerGroupeOuClasse(QWidget* ancre);
bool SelectionnerClasses(QWidget* ancre, bool avecAucun, bool multiple, bool sansProfPrincipal);
bool SelectionnerClassePersonnalisee(QWidget* ancre, bool libelleBulletin);
bool SelectionnerGroupe(QWidget* ancre, bool multiple);
bool SelectionnerNiveau();

// Périodes et services du service courant (le curseur des services, ou celui que montre la fiche
// service ancrée). Les deux listes des périodes actives changent la base à chaque activation d'une
// ligne ; fermer ne défait rien. Le genre 22 agit sur les services donnés.
bool SelectionnerPeriode(QWidget* ancre, bool avecAucun);
bool SelectionnerServices(QWidget* ancre, bool sousServices);
bool SelectionnerPeriodesActivesService(QWidget* ancre);
bool SelectionnerPeriodesActivesServices(const std::vector<uint32_t>& services);

void InitialiserEntreesSelection();
void FinaliserEntreesSelection();

} // namespace tvl
