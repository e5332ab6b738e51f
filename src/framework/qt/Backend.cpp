// Qt implementation of the application framework.
#include <QtGlobal>
