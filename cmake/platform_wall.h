// Forced into every game layer's sources: a name from SDL, OpenGL, Bullet, OpenAL or SQLite there
// (their headers included) stops the build. Those libraries belong to src/platform/ alone.
#pragma GCC system_header
#pragma GCC poison SDL_Init SDL_Window glClear glDrawArrays btDiscreteDynamicsWorld btRigidBody
#pragma GCC poison alGenSources alcOpenDevice sqlite3_open sqlite3_exec
