/*
 * Maps common errno values to fixed French texts encoded in 1252, and leaves the rest to the C
 * library.
 */
#include "platform/windows/SystemError.h"

#include <cerrno>
#include <cstring>

namespace tvl::win {

std::string SystemErrorText(int error) {
    switch (error) {
    // The literal is split because a hex escape takes in every hex digit after it: the letter e
    // would otherwise join \xE9.
    case EPERM: return "Op\xE9ration non autoris\xE9" "e";
    case ENOENT: return "Le fichier ou le dossier sp\xE9" "cifi\xE9 est introuvable";
    case EIO: return "Erreur d'entr\xE9" "e/sortie";
    case EACCES: return "Acc\xE8s refus\xE9";
    case EBUSY: return "Le fichier ou le dossier est utilis\xE9 par un autre processus";
    case EEXIST: return "Le fichier existe d\xE9j\xE0";
    case ENOTDIR: return "Ce n'est pas un dossier";
    case EISDIR: return "C'est un dossier";
    case EMFILE:
    case ENFILE: return "Trop de fichiers ouverts";
    case ENOSPC: return "Espace insuffisant sur le disque";
    case EROFS: return "Le support est en lecture seule";
    case ENAMETOOLONG: return "Le nom de fichier est trop long";
    case ENOTEMPTY: return "Le dossier n'est pas vide";
    case ELOOP: return "Trop de liens symboliques";
    default: break;
    }
    // Gives null for an unknown number, which is then shown as "Erreur" and the number.
    const char* t = strerrordesc_np(error);
    return t ? t : "Erreur " + std::to_string(error);
}

} // namespace tvl::win
