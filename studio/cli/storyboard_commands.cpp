// Accepting screens of a new storyboard, and saying what was accepted.
#include "studio/cli/storyboard_commands.h"
#include "studio/explore/accept.h"

#include <QTextStream>

namespace studio {

int acceptCommand(const QStringList &args)
{
    QTextStream err(stderr);
    if (args.size() < 2) {
        err << "accept: name the accepted storyboard, the new one, and the screens to accept (none: all)" << Qt::endl;
        return 2;
    }
    const QString problem = acceptScreens(args[0], args[1], args.mid(2));
    if (!problem.isEmpty()) {
        err << "accept: " << problem << Qt::endl;
        return 2;
    }
    QTextStream(stdout) << (args.size() == 2 ? QString("accepted the whole storyboard")
                                             : QString("accepted %1").arg(args.mid(2).join(", ")))
                        << " into " << args[0] << Qt::endl;
    return 0;
}

} // namespace studio
