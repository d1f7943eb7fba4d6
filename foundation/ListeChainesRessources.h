#pragma once
// Les chaînes de ressources du programme, en une liste : numéro, unité, nom et texte compilé (1252).
// Les numéros descendent depuis 65535 ; la carte des chaînes de ressources que lit le dictionnaire est
// bâtie sur cette liste : une chaîne ajoutée ici se trouve par son numéro et par son nom Unite_Nom.
#define TVL_LISTE_CHAINES_RESSOURCES(X)                                                                        \
    X(65535, Traduction, RS_ModuleDeRessourcesAbsent,                                                        \
      "Installation incorrecte : impossible de charger le module de ressources.")                             \
    X(65243, ChaineUnicode, RS_PageDeCodeInconnue_D, "La page de code %d n'est pas install\xE9" "e")         \
    X(65183, FormateurDuree, RS_UniteInconnue_SS, "S\xE9parateur horaire inconnu \"%0:s\" au lieu de \"%1:s\".") \
    X(65182, FormateurDuree, RS_ErreurChaineEnDuree_S,                                                       \
      "Impossible de convertir en dur\xE9" "e la cha\xEEne \"%s\".")                                          \
    X(65181, FormateurDuree, RS_NombreDeMinutesIncorrect_D, "Nombre de minutes incorrect \"%d\".")           \
    X(65180, FormateurDuree, RS_CaractereInattendu_SS, "Caract\xE8re inattendu \"%0:s\" apr\xE8s \"%1:s\".")   \
    X(65179, FormateurDuree, RS_FormatDureeNegative_S, "- %s")                                               \
    X(65158, Domaine, RS_DomaineAu, "au")                                                                    \
    X(65157, Domaine, RS_DomaineLe, "le")                                                                    \
    X(65156, Domaine, RS_DomaineDu, "du")                                                                    \
    X(65155, EntiteHtml, RS_EntiteHtmlInconnue_S, "L'entit\xE9 HTML '%s' est inconnue")                      \
    X(65154, EntiteHtml, RS_EntiteHtmlHorsBorne_SSD,                                                          \
      "L'entit\xE9 HTML '&#%0:s;' est invalide, cha\xEEne '%1:s', position %2:d")                             \
    X(65153, EntiteHtml, RS_EntiteHtmlNonTerminee_SD,                                                         \
      "Une entit\xE9 html n'est pas termin\xE9" "e dans la cha\xEEne '%0:s' \xE0 la position %1:d")          \
    X(65152, FormateurDuree, RS_UniteInconnue_SSS,                                                            \
      "Unit\xE9 inconnue \"%0:s\", les unit\xE9s connues sont \"%1:s\" et \"%2:s\".")                         \
    X(64999, QzDirectory, RS_SuppressionDossierImpossible, "Impossible de supprimer le dossier \"%s\" : %s.") \
    X(64998, QzDirectory, RS_SuppressionFichierImpossible,                                                    \
      "Impossible de supprimer le fichier \"%0:s/%1:s\" (ATTR=%2:x) : %3:s.")
